#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "command_result.h"
#include "curl_transport.h"
#include "http_options.h"
#include "request.h"

namespace vorla::http {

// One call of the relay: sends the request, follows the redirects of its answers on the same
// handle, reads the final body whatever its status, and ends with that body decoded to text,
// or with the error text. A multi handle runs its transfers; the call's time limit counts
// from the moment it was made.
class TextFetch {
 public:
  TextFetch(HttpRequest request, HttpOptions options, std::chrono::steady_clock::time_point made_at);
  TextFetch(const TextFetch&) = delete;
  TextFetch& operator=(const TextFetch&) = delete;

  CURL* handle() const { return transport_.handle(); }
  // Sets the handle up for the first request; its body counts in `budget`.
  void start(BodyBudget& budget);
  // What follows the end of the current transfer: nullopt when the handle was set up for the
  // next request of the chain, else the call's answer.
  std::optional<CommandResult> next(CURLcode code);

 private:
  HttpRequest request_;
  const HttpOptions options_;
  const std::string roots_;
  ExchangeSettings settings_;
  int redirects_ = 0;
  CurlTransport transport_;
};

}  // namespace vorla::http
