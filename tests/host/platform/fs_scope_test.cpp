/*
 * Checks which paths a scope lets through, using real files, folders and links in a temporary
 * folder. A grant has one of three reaches: the entry alone, a folder with its direct entries, or
 * everything below it. Paths are judged by where they really lead, after dots and links are
 * resolved, and not by how they are spelled.
 */
#include "fs_scope.h"

#include <gtest/gtest.h>

#include "host_test_support.h"

namespace fs = std::filesystem;

namespace vorla {
namespace {

using testing::TempDir;
using testing::write_bytes;

class FsScopeTest : public ::testing::Test {
 protected:
  FsScopeTest() {
    // The a* file is a literal name, with ab beside it to catch matching by pattern.
    for (const char* file : {"Documents/a.json", "Documents/sub/b.json", "outside/secret.json", "picked/x.json",
                             "picked/y.json", "picked/deep/z.json", "picked-other/w.json", "stars/a*", "stars/ab"}) {
      write_bytes(root / file, "{}");
    }
    fs::create_symlink(root / "outside/secret.json", root / "Documents/link-out");
    fs::create_directory_symlink(root / "outside", root / "Documents/folder-link");
    scope.allow(root / "Documents", FsScope::Reach::DirectEntries);
  }

  TempDir dir;
  // Without links in the root, a resolved path can be compared directly with one built from it.
  fs::path root = fs::canonical(dir.path());
  FsScope scope;
};

// Dots are resolved before the check: Documents/sub/../a.json is the direct entry a.json and
// passes, while Documents/.. is the parent and fails. A missing file passes only if its folder is
// the granted one.
TEST_F(FsScopeTest, DocumentsFolderAndItsDirectEntriesOnly) {
  const struct {
    const char* path;
    bool allowed;
  } cases[] = {
      {"Documents", true},
      {"Documents/a.json", true},
      {"Documents/new.json", true},  // a file about to be written
      {"Documents/sub", true},
      {"Documents/sub/b.json", false},
      {"Documents/sub/../a.json", true},
      {"Documents/../outside/secret.json", false},
      {"Documents/link-out", false},  // a link leads outside
      {"Documents/folder-link/secret.json", false},
      {"Documents/missing/new.json", false},
      {"Documents/..", false},
      {"outside/secret.json", false},
      {"picked/x.json", false},
  };
  for (const auto& c : cases) EXPECT_EQ(scope.allows(root / c.path), c.allowed) << c.path;
  EXPECT_FALSE(scope.allows("Documents/a.json"));  // relative
}

TEST_F(FsScopeTest, GrantsWidenByTheirReach) {
  FsScope file;
  file.allow(root / "picked/x.json", FsScope::Reach::Entry);
  EXPECT_TRUE(file.allows(root / "picked/x.json"));
  EXPECT_FALSE(file.allows(root / "picked/y.json"));
  // A grant on a file does not open the folder that holds it.
  EXPECT_FALSE(file.allows(root / "picked"));

  FsScope folder;
  folder.allow(root / "picked", FsScope::Reach::DirectEntries);
  EXPECT_TRUE(folder.allows(root / "picked/y.json"));
  EXPECT_FALSE(folder.allows(root / "picked/deep/z.json"));

  FsScope tree;
  tree.allow(root / "picked", FsScope::Reach::Everything);
  EXPECT_TRUE(tree.allows(root / "picked/deep/z.json"));
  EXPECT_TRUE(tree.allows(root / "picked/deep/new.json"));
  EXPECT_FALSE(tree.allows(root / "picked-other/w.json"));  // a name that only begins alike
  EXPECT_FALSE(tree.allows(root / "picked/../outside/secret.json"));
}

TEST_F(FsScopeTest, NamesAreNotPatterns) {
  FsScope star;
  star.allow(root / "stars/a*", FsScope::Reach::Entry);
  EXPECT_TRUE(star.allows(root / "stars/a*"));
  EXPECT_FALSE(star.allows(root / "stars/ab"));
}

// A save dialog names a file yet to be written, so the grant must work without it and still leave
// its neighbours closed.
TEST_F(FsScopeTest, AFileSavedThroughADialogIsGrantedBeforeItExists) {
  FsScope saved;
  saved.allow(root / "outside/new.json", FsScope::Reach::Entry);
  EXPECT_TRUE(saved.allows(root / "outside/new.json"));
  EXPECT_FALSE(saved.allows(root / "outside/secret.json"));
}

// The answer is the resolved path: Documents/link comes back as Documents/real. Links are allowed
// when their target is itself within the scope.
TEST_F(FsScopeTest, AnAllowedPathIsAnsweredInTheFormThatWasChecked) {
  fs::create_directories(root / "Documents/real");
  fs::create_directory_symlink(root / "Documents/real", root / "Documents/link");
  EXPECT_EQ(scope.resolve_allowed(root / "Documents/./a.json"), root / "Documents/a.json");
  EXPECT_EQ(scope.resolve_allowed(root / "Documents/link"), root / "Documents/real");
  EXPECT_EQ(scope.resolve_allowed(root / "Documents/../outside/secret.json"), std::nullopt);
}

}  // namespace
}  // namespace vorla
