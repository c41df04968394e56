#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "host_test_support.h"

using vorla::write_file_atomically;
using vorla::testing::read_bytes;
using vorla::testing::TempDir;
using vorla::testing::write_bytes;

namespace {

std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(AtomicFile, CreatesOrReplacesTheWholeFile) {
  TempDir dir;
  const auto target = dir.path() / "level.json";
  EXPECT_EQ(write_file_atomically(target, "a long first version"), std::nullopt);
  EXPECT_EQ(write_file_atomically(target, "short"), std::nullopt);
  EXPECT_EQ(read_bytes(target), "short");
  EXPECT_EQ(write_file_atomically(target, ""), std::nullopt);
  EXPECT_EQ(read_bytes(target), "");
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"level.json"});
}

TEST(AtomicFile, KeepsTheModeOfTheFileItReplaces) {
  TempDir dir;
  const auto target = dir.path() / "level.json";
  write_bytes(target, "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_EQ(write_file_atomically(target, "new"), std::nullopt);
  struct stat info {};
  ::stat(target.c_str(), &info);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
  TempDir dir;
  write_bytes(dir.path() / "real.json", "old");
  std::filesystem::create_symlink("real.json", dir.path() / "link.json");
  ASSERT_EQ(write_file_atomically(dir.path() / "link.json", "new"), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "link.json"));
  EXPECT_EQ(read_bytes(dir.path() / "real.json"), "new");
}

TEST(AtomicFile, AFailedWriteLeavesTheOldStateAndNoTemporaryFile) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder");
  write_bytes(dir.path() / "folder" / "inside.json", "kept");
  struct Case {
    std::filesystem::path target;
    std::string error;
  };
  const std::vector<Case> cases = {
      {dir.path() / "missing" / "level.json", "No such file or directory"},
      {dir.path() / "folder", "Is a directory"},
  };
  for (const auto& [target, error] : cases) EXPECT_EQ(write_file_atomically(target, "new"), error) << target;
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"folder"});
  EXPECT_EQ(names_in(dir.path() / "folder"), std::vector<std::string>{"inside.json"});
  EXPECT_EQ(read_bytes(dir.path() / "folder" / "inside.json"), "kept");
}
