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

// libcurl's process-wide set-up, once, before any of its handles is made.
void initialize_curl();

// What the bodies of every request in progress may hold together; one loop's requests
// share it, and only that loop's thread touches it.
struct BodyBudget {
  std::size_t limit = 0;
  std::size_t held = 0;
};

struct ExchangeSettings {
  std::optional<Url> proxy;
  std::string_view root_certificates;  // PEM
  const HttpLimits* limits = nullptr;
  std::chrono::steady_clock::time_point deadline;
  BodyBudget* budget = nullptr;
};

// The network side of one call: a libcurl handle that a multi handle runs, one request at
// a time. Its open connections may serve the further requests of the call's redirect chain.
class CurlTransport {
 public:
  CurlTransport();
  ~CurlTransport();
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  CURL* handle() const { return curl_.get(); }
  // Sets the handle up to send one request and read its whole answer; redirects are not
  // followed. The request and the settings must stay until finish().
  void start(const HttpRequest& request, const ExchangeSettings& settings);
  // What came of the request once libcurl ended its transfer with `code`. The handle forgets
  // the request, and the body's bytes leave the budget.
  std::variant<HttpResponse, ExchangeFailure> finish(CURLcode code);

  struct Exchange;  // what one request in flight gathers; defined with the callbacks

 private:
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_;
  std::unique_ptr<Exchange> exchange_;
};

}  // namespace vorla::http
