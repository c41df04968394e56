/*
 * Checks two choices of folder: which one counts as the documents folder, and where a file chooser
 * opens. Both run through tables of cases, and the second takes the documents folder as its
 * fallback.
 */
#include "documents_folder.h"

#include <gtest/gtest.h>

#include "host_test_support.h"

namespace vorla {
namespace {

// An unset, empty or relative path, the root, and home in three spellings all fall back to
// Documents under home. Other absolute paths are kept, less a trailing slash: std::filesystem
// holds /data/docs/ and /data/docs to be unequal.
TEST(DocumentsFolder, NeverTheHomeFolderItself) {
  const std::filesystem::path home = "/home/ann";
  const struct {
    std::optional<std::filesystem::path> configured;
    std::filesystem::path expected;
  } cases[] = {
      {std::nullopt, "/home/ann/Documents"}, {"/home/ann", "/home/ann/Documents"},
      {"/home/ann/", "/home/ann/Documents"}, {"/home/ann/.", "/home/ann/Documents"},
      {"/", "/home/ann/Documents"},          {"", "/home/ann/Documents"},
      {"Documents", "/home/ann/Documents"},  {"/home/ann/文档", "/home/ann/文档"},
      {"/data/docs/", "/data/docs"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(choose_documents_folder(c.configured, home), c.expected) << c.configured.value_or("<unset>");
  }
}

// Only the folder has to exist: saved-later.json is missing, yet levels is the answer.
TEST(ChooserStartFolder, TheOpenFilesFolderElseTheDocumentsFolder) {
  testing::TempDir dir;
  const std::filesystem::path levels = dir.path() / "levels";
  const std::filesystem::path documents = dir.path() / "Documents";
  testing::write_bytes(levels / "a.json", "{}");
  std::filesystem::create_directory(documents);
  const struct {
    std::optional<std::string> suggested;
    std::optional<std::filesystem::path> expected;
  } cases[] = {
      {(levels / "a.json").string(), levels},
      {(levels / "saved-later.json").string(), levels},
      {levels.string(), levels},
      {(dir.path() / "gone" / "a.json").string(), documents},
      {"a.json", documents},
      {std::nullopt, documents},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(chooser_start_folder(c.suggested, documents), c.expected) << c.suggested.value_or("<none>");
  }
  // Here the fallback is missing too, so there is no folder to give.
  EXPECT_EQ(chooser_start_folder(std::nullopt, dir.path() / "missing"), std::nullopt);
}

}  // namespace
}  // namespace vorla
