#include "app_font_stack.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace vorla {
namespace {

std::string trimmed(std::string text) {
  std::erase_if(text, [](char c) { return c == '\'' || c == '"'; });
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// The host aliases the families of the page's list: frontend/shell/appFont.css.
TEST(AppFontStack, IsThePagesFontList) {
  std::ifstream css(VORLA_APP_FONT_CSS);
  ASSERT_TRUE(css) << VORLA_APP_FONT_CSS;
  const std::string text((std::istreambuf_iterator<char>(css)), std::istreambuf_iterator<char>());
  const std::string key = "--el-font-family:";
  const auto start = text.find(key);
  ASSERT_NE(start, std::string::npos);
  const auto end = text.find(';', start);
  std::istringstream list(text.substr(start + key.size(), end - start - key.size()));
  std::vector<std::string> families;
  for (std::string family; std::getline(list, family, ',');) families.push_back(trimmed(family));
  EXPECT_EQ(families, std::vector<std::string>(kAppFontStack.begin(), kAppFontStack.end()));
}

}  // namespace
}  // namespace vorla
