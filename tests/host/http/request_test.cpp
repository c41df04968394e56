#include "request.h"

#include <gtest/gtest.h>

using vorla::http::base64_encode;
using vorla::http::build_request;
using vorla::http::ClientError;
using vorla::http::HttpRequest;

namespace {

using HeaderPairs = std::vector<std::pair<std::string, std::string>>;

std::string refusal(std::string_view url, const HeaderPairs& headers = {}) {
  auto built = build_request("GET", url, headers, std::nullopt);
  if (auto* error = std::get_if<ClientError>(&built)) return error->text();
  return "accepted";
}

HttpRequest accepted(std::string_view url, const HeaderPairs& headers = {}) {
  return std::get<HttpRequest>(build_request("POST", url, headers, "body"));
}

HeaderPairs pairs(const HttpRequest& request) {
  HeaderPairs out;
  for (const auto& header : request.headers) out.emplace_back(header.name, header.value);
  return out;
}

}  // namespace

TEST(BuildRequest, RefusesWithTheClientsErrorText) {
  const std::string long_url = "http://example.com/" + std::string(65600, 'a');
  const std::vector<std::tuple<std::string, HeaderPairs, std::string>> cases = {
      {"example.com/path", {}, "builder error: relative URL without a base"},
      {"http://example.com:99999/", {}, "builder error: invalid port number"},
      {"ftp://example.com/file", {}, "builder error for url (ftp://example.com/file): URL scheme is not allowed"},
      {"ftp://user:secret@Example.com", {}, "builder error for url (ftp://example.com/): URL scheme is not allowed"},
      {"mailto:someone@example.com",
       {},
       "builder error for url (mailto:someone@example.com): URL scheme is not allowed"},
      {"http://example.com/", {{"bad name", "x"}}, "builder error: invalid HTTP header name"},
      {"http://example.com/", {{"", "x"}}, "builder error: invalid HTTP header name"},
      {"http://example.com/", {{"x-a", "line\nfeed"}}, "builder error: failed to parse header value"},
      // The URL is checked before the headers, the headers before the scheme.
      {"nowhere", {{"bad name", "x"}}, "builder error: relative URL without a base"},
      {"ftp://example.com/", {{"x-a", "\x01"}}, "builder error: failed to parse header value"},
      {long_url, {}, "builder error for url (" + long_url + "): Parsed Url is not a valid Uri"},
      {"http://example.com/", {{"X-Fine", "yes"}}, "accepted"},
  };
  for (const auto& [url, headers, expected] : cases) EXPECT_EQ(refusal(url, headers), expected) << url.substr(0, 40);
}

TEST(BuildRequest, AppendsLowerCaseHeadersInOrderAndTheDefaultAccept) {
  const HttpRequest request =
      accepted("http://example.com/", {{"X-One", "1"}, {"x-one", "2"}, {"Content-Type", "a/b"}});
  EXPECT_EQ(pairs(request), (HeaderPairs{{"x-one", "1"}, {"x-one", "2"}, {"content-type", "a/b"}, {"accept", "*/*"}}));
  EXPECT_EQ(request.body, "body");
  EXPECT_EQ(request.method, "POST");
}

TEST(BuildRequest, ACallersAcceptReplacesTheDefault) {
  EXPECT_EQ(pairs(accepted("http://example.com/", {{"Accept", "application/json"}})),
            (HeaderPairs{{"accept", "application/json"}}));
}

TEST(BuildRequest, TurnsCredentialsIntoBasicAuthorization) {
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {"http://us%20er:p%40ss@example.com/x", "http://example.com/x", "Basic " + base64_encode("us er:p@ss")},
      {"http://user@example.com/", "http://example.com/", "Basic dXNlcjo="},
      {"https://:only-password@example.com/", "https://example.com/", "Basic " + base64_encode(":only-password")},
  };
  for (const auto& [url, without_credentials, authorization] : cases) {
    const HttpRequest request = accepted(url);
    EXPECT_EQ(request.url.serialize(), without_credentials);
    EXPECT_EQ(pairs(request).front(), (std::pair<std::string, std::string>{"authorization", authorization}));
  }
}

TEST(Base64, EncodesWithPadding) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xFF\xFE", "//4="}};
  for (const auto& [bytes, encoded] : cases) EXPECT_EQ(base64_encode(bytes), encoded);
}
