#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client_error.h"
#include "http_options.h"
#include "request.h"

namespace vorla::http {

struct HttpResponse {
  long status = 0;
  std::vector<Header> headers;  // names as the server sent them
  std::string body;

  // The first header of that name (matched without regard to letter case).
  std::optional<std::string> first_header(std::string_view name) const;
};

// A failed exchange: the error, and whether it broke off while the body was being read.
struct ExchangeFailure {
  ClientError error;
  bool while_reading_body = false;
};

struct ExchangeSettings {
  std::optional<Url> proxy;
  std::string_view root_certificates;  // PEM
  const HttpLimits* limits = nullptr;
  std::chrono::steady_clock::time_point deadline;
};

// The network side of one call: a libcurl handle, whose open connections may serve the
// further requests of the call's redirect chain and go away with it.
class CurlTransport {
 public:
  CurlTransport();

  // Sends one request and reads its whole answer; redirects are not followed.
  std::variant<HttpResponse, ExchangeFailure> exchange(const HttpRequest& request, const ExchangeSettings& settings);

 private:
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_;
};

}  // namespace vorla::http
