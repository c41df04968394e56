#include "redirect.h"

#include <gtest/gtest.h>

using vorla::http::ClientError;
using vorla::http::FinalAnswer;
using vorla::http::Header;
using vorla::http::HttpRequest;
using vorla::http::next_redirect_step;
using vorla::http::parse_url;
using vorla::http::RedirectStep;
using vorla::http::Url;

namespace {

HttpRequest request(const std::string& method, const std::string& url, std::vector<Header> headers,
                    std::optional<std::string> body = std::nullopt) {
  return {method, std::get<Url>(parse_url(url)), std::move(headers), std::move(body)};
}

std::vector<std::string> header_names(const HttpRequest& request) {
  std::vector<std::string> names;
  for (const Header& header : request.headers) names.push_back(header.name);
  return names;
}

std::string header(const HttpRequest& request, const std::string& name) {
  for (const Header& h : request.headers) {
    if (h.name == name) return h.value;
  }
  return "<none>";
}

HttpRequest followed(const RedirectStep& step) { return std::get<HttpRequest>(step); }

}  // namespace

TEST(Redirect, OnlyFollowsRedirectStatusesWithAUsableLocation) {
  const HttpRequest answered = request("GET", "http://a.example/x", {});
  const std::vector<std::pair<long, std::optional<std::string>>> final_answers = {
      {200, "/y"},
      {304, "/y"},
      {300, "/y"},
      {404, "/y"},
      {301, std::nullopt},
      {302, "http://[bad/"},
      {307, std::string("/\xFF")},
  };
  for (const auto& [status, location] : final_answers) {
    EXPECT_TRUE(std::holds_alternative<FinalAnswer>(next_redirect_step(answered, status, location, 0))) << status;
  }
  for (long status : {301L, 302L, 303L, 307L, 308L}) {
    EXPECT_EQ(followed(next_redirect_step(answered, status, "../y?q#f", 0)).url.serialize(), "http://a.example/y?q#f");
  }
}

TEST(Redirect, SeeOtherTurnsTheRequestIntoAGetWithoutBody) {
  const HttpRequest post = request(
      "POST", "http://a.example/form",
      {{"content-type", "text/plain"}, {"content-length", "4"}, {"content-encoding", "x"}, {"x-keep", "1"}}, "body");
  for (long status : {301L, 302L, 303L}) {
    const HttpRequest next = followed(next_redirect_step(post, status, "/done", 0));
    EXPECT_EQ(next.method, "GET");
    EXPECT_FALSE(next.body.has_value());
    EXPECT_EQ(header_names(next), (std::vector<std::string>{"x-keep", "referer"}));
  }
  for (long status : {307L, 308L}) {
    const HttpRequest next = followed(next_redirect_step(post, status, "/again", 0));
    EXPECT_EQ(next.method, "POST");
    EXPECT_EQ(next.body, "body");
    EXPECT_EQ(header(next, "content-type"), "text/plain");
  }
}

TEST(Redirect, AddsARefererUnlessLeavingHttps) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"http://a.example/p?q#frag", "/next", "http://a.example/p?q"},
      {"https://a.example/p", "https://b.example/", "https://a.example/p"},
      {"http://a.example/p", "https://a.example/", "http://a.example/p"},
      {"https://a.example/p", "http://a.example/", "<none>"},
  };
  for (const auto& [from, location, referer] : cases) {
    const auto step = next_redirect_step(request("GET", from, {{"referer", "old"}}), 302, location, 0);
    const std::string expected = referer == "<none>" ? "old" : referer;
    EXPECT_EQ(header(followed(step), "referer"), expected) << from;
  }
}

TEST(Redirect, DropsCredentialsWhenHostOrPortChanges) {
  const std::vector<Header> sensitive = {{"authorization", "Basic x"}, {"cookie", "c"},           {"cookie2", "c"},
                                         {"proxy-authorization", "p"}, {"www-authenticate", "w"}, {"x-other", "o"}};
  const HttpRequest answered = request("GET", "http://a.example/", sensitive);
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"http://a.example:80/same",
       {"authorization", "cookie", "cookie2", "proxy-authorization", "www-authenticate", "x-other", "referer"}},
      {"http://b.example/", {"x-other", "referer"}},
      {"http://a.example:8080/", {"x-other", "referer"}},
      {"https://a.example/", {"x-other", "referer"}},
  };
  for (const auto& [location, names] : cases) {
    EXPECT_EQ(header_names(followed(next_redirect_step(answered, 302, location, 0))), names) << location;
  }
}

TEST(Redirect, TheTenthRedirectFails) {
  const HttpRequest answered = request("GET", "http://a.example/hop/10", {});
  EXPECT_TRUE(std::holds_alternative<HttpRequest>(next_redirect_step(answered, 302, "/hop/11", 8)));
  const auto step = next_redirect_step(answered, 302, "/hop/11", 9);
  EXPECT_EQ(std::get<ClientError>(step).text(),
            "error following redirect for url (http://a.example/hop/10): too many redirects");
}

TEST(Redirect, RefusesLocationsOutsideHttp) {
  const HttpRequest answered = request("GET", "http://a.example/", {});
  EXPECT_EQ(std::get<ClientError>(next_redirect_step(answered, 301, "ftp://Files.example/x", 0)).text(),
            "builder error for url (ftp://files.example/x): URL scheme is not allowed");
  EXPECT_EQ(std::get<ClientError>(next_redirect_step(answered, 301, "file:///etc/passwd", 0)).text(),
            "builder error for url (file:///etc/passwd): URL scheme is not allowed");
}

TEST(Redirect, NeverSendsALocationsCredentials) {
  const HttpRequest answered = request("GET", "http://a.example/", {});
  EXPECT_EQ(followed(next_redirect_step(answered, 302, "http://u:secret@a.example/x", 0)).url.serialize(),
            "http://a.example/x");
}
