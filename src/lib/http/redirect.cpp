#include "redirect.h"

#include <array>
#include <string_view>

namespace vorla::http {

namespace {

bool is_valid_utf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t j = 1; j < length; ++j) {
      if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) return false;
    }
    const auto second = length > 1 ? static_cast<unsigned char>(text[i + 1]) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F)) {
      return false;
    }
    i += length;
  }
  return true;
}

std::optional<Url> resolve_location(const Url& base, const std::optional<std::string>& location) {
  if (!location || !is_valid_utf8(*location)) return std::nullopt;
  auto parsed = parse_url(*location, &base);
  if (auto* url = std::get_if<Url>(&parsed)) return *url;
  return std::nullopt;
}

void drop_body(HttpRequest& request) {
  request.body.reset();
  for (std::string_view name : {"transfer-encoding", "content-encoding", "content-type", "content-length"}) {
    request.remove_headers(name);
  }
  request.method = "GET";
}

void set_referer(HttpRequest& next, const Url& previous) {
  if (previous.scheme == "https" && next.url.scheme == "http") return;
  next.remove_headers("referer");
  next.headers.push_back({"referer", previous.serialize(true)});
}

void drop_credentials_across_origins(HttpRequest& next, const Url& previous) {
  if (next.url.host == previous.host && next.url.port_or_default() == previous.port_or_default()) return;
  for (std::string_view name : {"authorization", "cookie", "cookie2", "proxy-authorization", "www-authenticate"}) {
    next.remove_headers(name);
  }
}

}  // namespace

RedirectStep next_redirect_step(const HttpRequest& answered, long status, const std::optional<std::string>& location,
                                int redirects_followed) {
  const bool changes_method = status == 301 || status == 302 || status == 303;
  if (!changes_method && status != 307 && status != 308) return FinalAnswer{};
  auto target = resolve_location(answered.url, location);
  if (!target) return FinalAnswer{};
  if (redirects_followed >= kMaxRedirects) {
    return ClientError{ClientError::Kind::Redirect, answered.url.serialize(), "too many redirects"};
  }
  HttpRequest next = answered;
  next.url = std::move(*target);
  // A location's own user name and password are never sent.
  next.url.username.clear();
  next.url.password.clear();
  if (changes_method) drop_body(next);
  set_referer(next, answered.url);
  drop_credentials_across_origins(next, answered.url);
  if (auto refused = check_request_target(next.url)) return *refused;
  return next;
}

}  // namespace vorla::http
