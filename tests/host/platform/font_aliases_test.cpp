/*
 * Checks the alias file end to end against the machine's real fontconfig: whether it is written,
 * and whether loading it changes a lookup. The tests need DejaVu Sans installed and the made-up
 * family absent.
 */
#include "font_aliases.h"

#include <gtest/gtest.h>

#include "current_fontconfig.h"
#include "font_lookup.h"
#include "host_test_support.h"
#include "text_file.h"

namespace vorla {
namespace {

using testing::TempDir;

constexpr std::string_view kMadeUp = "Vorla Made Up Family";

TEST(FontAliasFile, NotWrittenWhenTheFirstFamilyIsInstalled) {
  TempDir dir;
  // The made-up family is missing too, but it comes after an installed one and so is never needed.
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

  // Has to outlive the lookup below, which reads whatever configuration is current.
  const testing::CurrentFontconfig aliased(read_utf8_file(*file));
  const std::optional<std::string> font = font_for_family(kMadeUp);
  EXPECT_EQ(font, "DejaVu Sans");
}

}  // namespace
}  // namespace vorla
