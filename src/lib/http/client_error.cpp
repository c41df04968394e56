/*
 * Builds the HTTP client's one-line error texts: the class of failure, then the URL and the cause
 * where present, behind a prefix that tells a failed request from a failed body read.
 */
#include "client_error.h"

namespace vorla::http {

namespace {

const char* kind_text(ClientError::Kind kind) {
  switch (kind) {
    case ClientError::Kind::Builder:
      return "builder error";
    case ClientError::Kind::Request:
      return "error sending request";
    case ClientError::Kind::Redirect:
      return "error following redirect";
    case ClientError::Kind::Body:
      return "request or response body error";
  }
  // Reached only by a value outside the enumerators; a new Kind needs its own case above.
  return "error";
}

}  // namespace

std::string ClientError::text() const {
  std::string out = kind_text(kind);
  if (url) out += " for url (" + *url + ")";
  if (cause) out += ": " + *cause;
  return out;
}

std::string request_failure_text(std::string_view cause) { return "HTTP请求失败: " + std::string(cause); }

std::string send_failure_text(const ClientError& error) { return request_failure_text(error.text()); }

std::string body_failure_text(const ClientError& error) { return "读取响应内容失败: " + error.text(); }

}  // namespace vorla::http
