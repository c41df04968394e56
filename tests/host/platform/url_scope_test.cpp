/*
 * Checks which addresses may be handed to the system and in what form. The function under test
 * returns the parsed and serialised address, or nullopt when it is refused, so callers pass on the
 * result and not their input.
 */
#include "url_scope.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace vorla {
namespace {

TEST(UrlScope, OnlyWebMailAndPhoneAddresses) {
  const std::vector<std::pair<std::string, std::string>> allowed = {
      {"https://example.org/download", "https://example.org/download"},
      {"http://example.org", "http://example.org/"},
      {"HTTPS://EXAMPLE.ORG", "https://example.org/"},
      {"mailto:someone@example.org", "mailto:someone@example.org"},
      {"tel:+4912345", "tel:+4912345"},
      {"mailto:?subject=x", "mailto:?subject=x"},
  };
  for (const auto& [url, passed_on] : allowed) EXPECT_EQ(openable_url(url), passed_on) << url;
  // Beside other schemes, this refuses "https:example.org" for its missing slashes and mail or
  // phone addresses with no content. Escaped blanks count as empty, so "mailto:%20" fails, while
  // "mailto:?subject=x" above passes.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "/usr/bin/xterm",
                          "https:example.org", "", "smb://server/share",
                          "mailto:", "tel:", "MAILTO:", " tel: ", "mailto:?", "tel:#", "mailto:%20", "tel:%09%0A"}) {
    EXPECT_EQ(openable_url(url), std::nullopt) << url;
  }
}

// Newlines are removed, inner spaces and NUL are escaped, and blanks at the ends are trimmed.
TEST(UrlScope, PassesOnOnlyTheSerialisedFormOfAValidAddress) {
  const std::vector<std::pair<std::string, std::string>> cleaned = {
      {"https://example.org/a\nb", "https://example.org/ab"},
      {"https://example.org/a b", "https://example.org/a%20b"},
      {"https://example.org/a\0b"s, "https://example.org/a%00b"},
      {" https://example.org/\r\n", "https://example.org/"},
      {"mailto:a b@example.org", "mailto:a%20b@example.org"},
  };
  for (const auto& [url, passed_on] : cleaned) EXPECT_EQ(openable_url(url), passed_on) << url;
  // The s suffix keeps the characters after \0; a plain literal would end there and test a
  // different address.
  for (const std::string& url : {"http://"s, "http://exa mple.org/"s, "https://a\0b.org/"s, "http://[::1/"s}) {
    EXPECT_EQ(openable_url(url), std::nullopt) << url;
  }
}

}  // namespace
}  // namespace vorla
