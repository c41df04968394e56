/*
 * Decides what follows a response, and builds the next request of a chain as a changed copy of the
 * answered one. The status and location are judged before the redirect limit, so a response that
 * can stand as final does not fail on the limit.
 */
#include "redirect.h"

#include <string_view>

#include "utf8.h"

namespace vorla::http {

namespace {

std::optional<Url> resolve_location(const Url& base, const std::optional<std::string>& location) {
  if (!location || first_invalid_utf8(*location)) return std::nullopt;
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
  // Host and port decide: going from http to https on the default ports changes 80 to 443, so the
  // credentials are dropped.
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
  // A missing or unreadable location makes the redirect response itself the final answer.
  if (!target) return FinalAnswer{};
  // With a limit of 9, the tenth redirect arrives here with redirects_followed at 9 and fails.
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
  // A location can parse and still not be sendable, such as one with the scheme ftp.
  if (auto refused = check_request_target(next.url)) return *refused;
  return next;
}

}  // namespace vorla::http
