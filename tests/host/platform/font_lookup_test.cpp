/*
 * Checks the lookup from a family name to the font drawn for it, using the real fontconfig and its
 * installed DejaVu fonts. For alias rules, a test swaps in its own configuration for as long as a
 * CurrentFontconfig object lives.
 */
#include "font_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "current_fontconfig.h"

namespace vorla {
namespace {

constexpr std::string_view kMadeUp = "Vorla Made Up Family";

// Case is ignored in the question, and the answer carries the font's own spelling.
TEST(FontLookup, AnInstalledFamilyIsItsOwnFont) { EXPECT_EQ(font_for_family("dejavu sans"), "DejaVu Sans"); }

TEST(FontLookup, AFamilyNotInstalledHasNoFont) { EXPECT_EQ(font_for_family(kMadeUp), std::nullopt); }

// A family the configuration strongly binds to another is drawn in that one, as if installed; a weak binding is
// only a fallback, which WebKit refuses.
TEST(FontLookup, AStrongAliasStandsForItsFont) {
  const auto alias = [](const char* binding) {
    // Includes the usual configuration first so that the installed fonts stay known.
    return "<fontconfig><include ignore_missing=\"no\">" + *fontconfig_file() +
           "</include><match target=\"pattern\"><test name=\"family\"><string>" + std::string(kMadeUp) +
           "</string></test><edit name=\"family\" mode=\"append\" binding=\"" + binding +
           "\"><string>DejaVu Serif</string></edit></match></fontconfig>";
  };
  {
    // The block ends this configuration before the weak one is put in place.
    const testing::CurrentFontconfig strong(alias("strong"));
    EXPECT_EQ(font_for_family(kMadeUp), "DejaVu Serif");
  }
  const testing::CurrentFontconfig weak(alias("weak"));
  EXPECT_EQ(font_for_family(kMadeUp), std::nullopt);
}

TEST(FontLookup, AGenericFamilyHasTheFontItMatches) {
  const std::optional<std::string> font = font_for_family("sans-serif");
  ASSERT_TRUE(font);
  // Which font this is depends on the machine, so the test asks only that the answer names an
  // installed family.
  EXPECT_EQ(font_for_family(*font), *font);
}

TEST(FontLookup, TheConfigurationFileIsFontconfigs) {
  const std::optional<std::string> file = fontconfig_file();
  ASSERT_TRUE(file);
  EXPECT_TRUE(std::filesystem::is_regular_file(*file)) << *file;
}

}  // namespace
}  // namespace vorla
