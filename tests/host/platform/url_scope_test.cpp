#include "url_scope.h"

#include <gtest/gtest.h>

namespace vorla {
namespace {

TEST(UrlScope, OnlyWebMailAndPhoneAddresses) {
  for (const char* url : {"https://example.org/download", "http://example.org", "HTTPS://EXAMPLE.ORG",
                          "mailto:someone@example.org", "tel:+4912345"}) {
    EXPECT_EQ(check_openable_url(url), std::nullopt) << url;
  }
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "/usr/bin/xterm",
                          "https:example.org", "", "smb://server/share"}) {
    EXPECT_EQ(check_openable_url(url), "Not allowed to open url " + std::string(url)) << url;
  }
}

}  // namespace
}  // namespace vorla
