#include "url.h"

#include <gtest/gtest.h>

using vorla::http::parse_url;
using vorla::http::Url;
using vorla::http::UrlError;

namespace {

// The serialisation of a parsed URL, or "error: <reason>".
std::string outcome(std::string_view input, const Url* base = nullptr) {
  auto parsed = parse_url(input, base);
  if (auto* error = std::get_if<UrlError>(&parsed)) return "error: " + error->reason;
  return std::get<Url>(parsed).serialize();
}

struct Case {
  std::string input;
  std::string expected;
};

}  // namespace

TEST(ParseUrl, SerialisesTheWayBrowsersDo) {
  const std::vector<Case> cases = {
      {"http://Example.COM", "http://example.com/"},
      {"HTTPS://example.com:443/a/./b/../c?q=1#frag", "https://example.com/a/c?q=1#frag"},
      {"http://example.com:8080/", "http://example.com:8080/"},
      {"http://example.com:0080/", "http://example.com/"},
      {"https://example.com:80/", "https://example.com:80/"},
      {"http://user:p%40ss@example.com/", "http://user:p%40ss@example.com/"},
      {"http://us er:pa:ss@example.com/", "http://us%20er:pa%3Ass@example.com/"},
      {"http://[::1]:3000/x", "http://[::1]:3000/x"},
      {"http://[2001:DB8:0:0:0:0:0:1]/", "http://[2001:db8::1]/"},
      {"http://[1:0:0:2:0:0:0:3]/", "http://[1:0:0:2::3]/"},
      {"http://[::ffff:192.168.0.1]/", "http://[::ffff:c0a8:1]/"},
      {"http://0x7f.1/", "http://127.0.0.1/"},
      {"http://3232235521/", "http://192.168.0.1/"},
      {"http://0300.0250.0.1/", "http://192.168.0.1/"},
      {"http://b\xC3\xBC"
       "cher.example/",
       "http://xn--bcher-kva.example/"},
      {"http://EXAMPLE.com./", "http://example.com./"},
      {"http://example.com/a b<c>\"{}^`", "http://example.com/a%20b%3Cc%3E%22%7B%7D%5E%60"},
      {"http://example.com/\xE4\xB8\xAD", "http://example.com/%E4%B8%AD"},
      {"http://example.com/%2e/x/%2E%2e/y", "http://example.com/y"},
      {"http://example.com/?a b'c", "http://example.com/?a%20b%27c"},
      {"http://example.com/#a b`c", "http://example.com/#a%20b%60c"},
      {"  http://exa\tmple.com/\n ", "http://example.com/"},
      {"http:example.com/x", "http://example.com/x"},
      {"http:\\\\example.com\\a\\b", "http://example.com/a/b"},
      {"http:///example.com/", "http://example.com/"},
      {"ftp://Files.Example:21/x", "ftp://files.example/x"},
      {"mailto:Someone@Example.com", "mailto:Someone@Example.com"},
      {"foo://Host/p?q", "foo://Host/p?q"},
      {"file:///C:/x/../y", "file:///C:/y"},
      {"file://localhost/etc/hosts", "file:///etc/hosts"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.input), c.expected) << c.input;
}

TEST(ParseUrl, ReportsTheReasonItFails) {
  const std::vector<Case> cases = {
      {"", "error: relative URL without a base"},
      {"example.com/path", "error: relative URL without a base"},
      {"/just/a/path", "error: relative URL without a base"},
      {"http://", "error: empty host"},
      {"http://:80/", "error: empty host"},
      {"http://user@/", "error: empty host"},
      {"http://example.com:65536/", "error: invalid port number"},
      {"http://example.com:8o/", "error: invalid port number"},
      {"http://256.1.1.1/", "error: invalid IPv4 address"},
      {"http://1.2.3.4.5/", "error: invalid IPv4 address"},
      {"http://0x100000000/", "error: invalid IPv4 address"},
      {"http://[::1/", "error: invalid IPv6 address"},
      {"http://[1:2:3:4:5:6:7:8:9]/", "error: invalid IPv6 address"},
      {"http://[::1::2]/", "error: invalid IPv6 address"},
      {"http://exa mple.com/", "error: invalid domain character"},
      {"http://exa%25mple.com/", "error: invalid domain character"},
      {"http://a<b.com/", "error: invalid domain character"},
      {"http://xn--a.com/", "error: invalid international domain name"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.input), c.expected) << c.input;
}

TEST(ParseUrl, ResolvesAgainstABase) {
  const Url base = std::get<Url>(parse_url("http://example.com/a/b?x#y"));
  const std::vector<Case> cases = {
      {"c", "http://example.com/a/c"},         {"/c", "http://example.com/c"},
      {"//other.org/p", "http://other.org/p"}, {"?q", "http://example.com/a/b?q"},
      {"#f", "http://example.com/a/b?x#f"},    {"../..", "http://example.com/"},
      {"", "http://example.com/a/b?x"},        {"https://secure.example/", "https://secure.example/"},
      {"http:c", "http://example.com/a/c"},    {"ftp://files.example/", "ftp://files.example/"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.input, &base), c.expected) << c.input;
}

TEST(ParseUrl, KnowsDefaultPorts) {
  EXPECT_EQ(std::get<Url>(parse_url("http://a/")).port_or_default(), 80);
  EXPECT_EQ(std::get<Url>(parse_url("https://a/")).port_or_default(), 443);
  EXPECT_EQ(std::get<Url>(parse_url("https://a:8443/")).port_or_default(), 8443);
}
