#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "client_error.h"
#include "url.h"

namespace vorla::http {

struct Header {
  std::string name;  // lower case
  std::string value;
};

// One request of a call's redirect chain, ready to be sent.
struct HttpRequest {
  std::string method;
  Url url;  // without user name and password
  std::vector<Header> headers;
  std::optional<std::string> body;

  bool has_header(std::string_view name) const;
  void remove_headers(std::string_view name);
};

// The first request of a call: the URL parsed, its user name and password turned into a
// Basic authorization, the caller's headers checked and appended in order, the default
// accept header added. Yields the error that sending would report when any part is refused.
std::variant<HttpRequest, ClientError> build_request(std::string method, std::string_view url_text,
                                                     const std::vector<std::pair<std::string, std::string>>& headers,
                                                     std::optional<std::string> body);

// Refuses a URL the client never requests: a scheme other than http and https, no host,
// or a target too long for a request line.
std::optional<ClientError> check_request_target(const Url& url);

// Takes the user name and password out of the URL; the authorization header they make,
// when there were any.
std::optional<Header> take_credentials(Url& url);

std::string base64_encode(std::string_view bytes);

}  // namespace vorla::http
