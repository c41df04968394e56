/*
 * Builds a request from the caller's method, URL, headers and body, and holds the checks and
 * header edits that redirects share. build_request parses the URL first, moves its credentials
 * into a header, then adds the caller's headers under folded names; the first failure is returned
 * as a ClientError. Header lookups compare names exactly, so they rely on that folding.
 */
#include "request.h"

#include <algorithm>

#include "header_rules.h"

namespace vorla::http {

namespace {

// The longest URL a request line may carry.
constexpr std::size_t kMaxTargetLength = 65534;

}  // namespace

bool HttpRequest::has_header(std::string_view name) const {
  return std::any_of(headers.begin(), headers.end(), [&](const Header& header) { return header.name == name; });
}

// Removes every header of that name; the name must be given in lower case.
void HttpRequest::remove_headers(std::string_view name) {
  std::erase_if(headers, [&](const Header& header) { return header.name == name; });
}

std::string base64_encode(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t group = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      // The cast keeps a byte from 0x80 up from being sign-extended over the bytes already in the
      // group.
      group = (group << 8) | (j < count ? static_cast<unsigned char>(bytes[i + j]) : 0);
    }
    for (std::size_t j = 0; j < 4; ++j) {
      // A group of count bytes fills count + 1 characters and is padded to four: "Hi" is 0x486900
      // as a group, which gives "SGk=".
      out += j <= count ? kAlphabet[(group >> (18 - 6 * j)) & 0x3F] : '=';
    }
  }
  return out;
}

// One part is enough: a user name without a password is sent as "user:". The URL loses both parts,
// so they do not show up when it is serialized later for an error or a referer.
std::optional<Header> take_credentials(Url& url) {
  if (url.username.empty() && url.password.empty()) return std::nullopt;
  // The parts are percent-encoded in the URL, so "p%40ss" has to become "p@ss" before it is
  // encoded.
  const std::string pair = percent_decode(url.username) + ":" + percent_decode(url.password);
  url.username.clear();
  url.password.clear();
  return Header{"authorization", "Basic " + base64_encode(pair)};
}

std::optional<ClientError> check_request_target(const Url& url) {
  if ((url.scheme != "http" && url.scheme != "https") || !url.host || url.host->empty()) {
    return ClientError{ClientError::Kind::Builder, url.serialize(), "URL scheme is not allowed"};
  }
  if (url.serialize(true).size() > kMaxTargetLength) {
    return ClientError{ClientError::Kind::Builder, url.serialize(), "Parsed Url is not a valid Uri"};
  }
  return std::nullopt;
}

std::variant<HttpRequest, ClientError> build_request(std::string method, std::string_view url_text,
                                                     const std::vector<std::pair<std::string, std::string>>& headers,
                                                     std::optional<std::string> body) {
  auto parsed = parse_url(url_text);
  if (auto* error = std::get_if<UrlError>(&parsed)) {
    // No URL goes into this error, because none was parsed.
    return ClientError{ClientError::Kind::Builder, std::nullopt, error->reason};
  }
  HttpRequest request{std::move(method), std::get<Url>(std::move(parsed)), {}, std::move(body)};
  if (auto authorization = take_credentials(request.url)) request.headers.push_back(std::move(*authorization));
  for (const auto& [name, value] : headers) {
    auto folded = normalize_header_name(name);
    if (!folded) return ClientError{ClientError::Kind::Builder, std::nullopt, "invalid HTTP header name"};
    if (!is_valid_header_value(value)) {
      return ClientError{ClientError::Kind::Builder, std::nullopt, "failed to parse header value"};
    }
    request.headers.push_back({std::move(*folded), value});
  }
  if (auto refused = check_request_target(request.url)) return *refused;
  // Comes after the caller's headers so that their own accept, in whatever case it was written,
  // takes the place of the default.
  if (!request.has_header("accept")) request.headers.push_back({"accept", "*/*"});
  return request;
}

}  // namespace vorla::http
