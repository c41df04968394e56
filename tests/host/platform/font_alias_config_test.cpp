/*
 * Checks how missing font families are mapped to an installed font and how that mapping is written
 * as fontconfig XML. The first half feeds font_aliases a list of families and a table in place of
 * the real font lookup; the second compares the text font_alias_config makes from aliases and a
 * base file. No installed fonts are consulted.
 */
#include "font_alias_config.h"

#include <gtest/gtest.h>

#include <map>

namespace vorla {
namespace {

// One list of families, the fonts the lookup knows, and the aliases expected. Its name becomes
// part of the test's name, so it must be unique and hold only letters, digits or underscores.
struct AliasCase {
  const char* name;
  std::vector<std::string_view> stack;
  std::map<std::string_view, std::string> installed;
  std::vector<FontAlias> aliases;
};

class FontAliases : public ::testing::TestWithParam<AliasCase> {};

// Families ahead of the first one found are aliased to its font. With only Roboto and sans-serif
// installed, -apple-system and Segoe UI become Roboto. If the first family is found, or none is,
// there are no aliases.
TEST_P(FontAliases, RenameTheFamiliesTriedInVainToTheFontTheListEndsAt) {
  const AliasCase& c = GetParam();
  const auto font_for = [&c](std::string_view family) -> std::optional<std::string> {
    const auto found = c.installed.find(family);
    return found == c.installed.end() ? std::nullopt : std::optional(found->second);
  };
  EXPECT_EQ(font_aliases(c.stack, font_for), c.aliases);
}

const std::vector<std::string_view> kStack = {"-apple-system", "Segoe UI", "Roboto", "sans-serif"};

INSTANTIATE_TEST_SUITE_P(
    Cases, FontAliases,
    ::testing::Values(
        AliasCase{"NothingMissing", kStack, {{"-apple-system", "-apple-system"}, {"sans-serif", "DejaVu Sans"}}, {}},
        AliasCase{"FirstTwoMissing",
                  kStack,
                  {{"Roboto", "Roboto"}, {"sans-serif", "DejaVu Sans"}},
                  {{"-apple-system", "Roboto"}, {"Segoe UI", "Roboto"}}},
        AliasCase{"AllNamedMissing",
                  kStack,
                  {{"sans-serif", "DejaVu Sans"}},
                  {{"-apple-system", "DejaVu Sans"}, {"Segoe UI", "DejaVu Sans"}, {"Roboto", "DejaVu Sans"}}},
        AliasCase{"OnlyALaterFamilyMissing", kStack, {{"-apple-system", "X"}, {"sans-serif", "DejaVu Sans"}}, {}},
        AliasCase{"NoFontAtAll", kStack, {}, {}}),
    [](const ::testing::TestParamInfo<AliasCase>& info) { return info.param.name; });

// The text is compared whole, so alias order, indentation and the final newline all count.
TEST(FontAliasConfig, IncludesTheBaseFileAndReplacesEachMissingFamily) {
  EXPECT_EQ(font_alias_config({{"Segoe UI", "DejaVu Sans"}, {"Roboto", "DejaVu Sans"}}, "/etc/fonts/fonts.conf"),
            R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">/etc/fonts/fonts.conf</include>
  <match target="pattern">
    <test name="family" compare="eq"><string>Segoe UI</string></test>
    <edit name="family" mode="assign_replace" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
  <match target="pattern">
    <test name="family" compare="eq"><string>Roboto</string></test>
    <edit name="family" mode="assign_replace" binding="strong"><string>DejaVu Sans</string></edit>
  </match>
</fontconfig>
)");
}

// All five XML special characters appear across the two names and the path; unescaped, an
// ampersand or a less-than sign would make the file malformed.
TEST(FontAliasConfig, EscapesNamesAndPaths) {
  const std::string text = font_alias_config({{"A&B <\"x\">", "C'D"}}, "/home/a&b/<fonts>.conf");
  EXPECT_NE(text.find(">/home/a&amp;b/&lt;fonts&gt;.conf</include>"), std::string::npos) << text;
  EXPECT_NE(text.find("<string>A&amp;B &lt;&quot;x&quot;&gt;</string>"), std::string::npos) << text;
  EXPECT_NE(text.find("<string>C&apos;D</string>"), std::string::npos) << text;
}

}  // namespace
}  // namespace vorla
