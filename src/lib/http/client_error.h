#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla::http {

// One error of the HTTP client: a class text, the URL it concerns (already without user
// name and password) and the underlying cause, shown as one line.
struct ClientError {
  enum class Kind { Builder, Request, Redirect, Body };

  Kind kind;
  std::optional<std::string> url;
  std::optional<std::string> cause;

  std::string text() const;
};

// What the command answers when sending, or reading the body, fails.
std::string send_failure_text(const ClientError& error);
std::string body_failure_text(const ClientError& error);
// What the command answers when the call fails for a cause of its own, before or beside sending.
std::string request_failure_text(std::string_view cause);

}  // namespace vorla::http
