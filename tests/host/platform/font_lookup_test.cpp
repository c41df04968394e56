#include "font_lookup.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app_font_stack.h"
#include "font_aliases.h"
#include "host_test_support.h"

namespace vorla {
namespace {

using testing::TempDir;

constexpr std::string_view kMadeUp = "Vorla Made Up Family";

TEST(FontLookup, AnInstalledFamilyIsItsOwnFont) { EXPECT_EQ(font_for_family("dejavu sans"), "DejaVu Sans"); }

TEST(FontLookup, AFamilyNotInstalledHasNoFont) { EXPECT_EQ(font_for_family(kMadeUp), std::nullopt); }

TEST(FontLookup, AGenericFamilyHasTheFontItMatches) {
  const std::optional<std::string> font = font_for_family("sans-serif");
  ASSERT_TRUE(font);
  EXPECT_EQ(font_for_family(*font), *font);
}

TEST(FontLookup, TheConfigurationFileIsFontconfigs) {
  const std::optional<std::string> file = fontconfig_file();
  ASSERT_TRUE(file);
  EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << *file;
}

TEST(FontAliasFile, NotWrittenWhenTheFirstFamilyIsInstalled) {
  TempDir dir;
  const std::vector<std::string_view> stack = {"DejaVu Sans", kMadeUp, "sans-serif"};
  EXPECT_EQ(write_font_aliases(dir.path(), stack), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(FontAliasFile, NotWrittenIntoAMissingFolder) {
  TempDir dir;
  const std::vector<std::string_view> stack = {kMadeUp, "sans-serif"};
  EXPECT_EQ(write_font_aliases(dir.path() / "gone", stack), std::nullopt);
}

// Loaded as fontconfig's configuration, the file gives the missing family the font at once.
TEST(FontAliasFile, GivesAMissingFamilyTheFontTheListEndsAt) {
  TempDir dir;
  const std::vector<std::string_view> stack = {kMadeUp, "DejaVu Sans", "sans-serif"};
  const std::optional<std::filesystem::path> file = write_font_aliases(dir.path(), stack);
  ASSERT_TRUE(file);
  EXPECT_EQ(write_font_aliases(dir.path(), stack), file) << "the same text, the same file";

  FcConfig* const user = FcConfigReference(nullptr);
  FcConfig* const aliased = FcConfigCreate();
  ASSERT_TRUE(FcConfigParseAndLoad(aliased, reinterpret_cast<const FcChar8*>(file->c_str()), FcTrue));
  ASSERT_TRUE(FcConfigSetCurrent(aliased));
  const std::optional<std::string> font = font_for_family(kMadeUp);
  FcConfigSetCurrent(user);
  FcConfigDestroy(aliased);
  FcConfigDestroy(user);
  EXPECT_EQ(font, "DejaVu Sans");
}

// The host's list is the page's: frontend/shell/appFont.css.
TEST(AppFontStack, IsThePagesFontList) {
  std::ifstream css(VORLA_APP_FONT_CSS);
  ASSERT_TRUE(css) << VORLA_APP_FONT_CSS;
  const std::string text((std::istreambuf_iterator<char>(css)), std::istreambuf_iterator<char>());
  const std::string key = "--el-font-family:";
  const auto start = text.find(key);
  ASSERT_NE(start, std::string::npos);
  std::istringstream list(text.substr(start + key.size(), text.find(';', start) - start - key.size()));
  std::vector<std::string> families;
  for (std::string family; std::getline(list, family, ',');) {
    std::erase_if(family, [](char c) { return c == '\'' || c == '"'; });
    families.push_back(
        family.substr(family.find_first_not_of(' '), family.find_last_not_of(' ') + 1 - family.find_first_not_of(' ')));
  }
  EXPECT_EQ(families, std::vector<std::string>(kAppFontStack.begin(), kAppFontStack.end()));
}

}  // namespace
}  // namespace vorla
