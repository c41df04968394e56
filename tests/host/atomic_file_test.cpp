/*
 * Checks that writing a file replaces its whole content or leaves the old state, and that no
 * temporary file stays behind. The function answers nullopt on success and an error text
 * otherwise, so a test compares that answer first and then looks at the disk. Several tests list
 * the folder as well as reading the file, since a leftover would show only there. The last tests
 * cover the fallback for a folder that takes no new files and the mode that refuses symbolic
 * links.
 */
#include "atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host_test_support.h"

using vorla::write_file_atomically;
using vorla::testing::names_in;
using vorla::testing::read_bytes;
using vorla::testing::TempDir;
using vorla::testing::write_bytes;

TEST(AtomicFile, CreatesOrReplacesTheWholeFile) {
  TempDir dir;
  const auto target = dir.path() / "level.json";
  EXPECT_EQ(write_file_atomically(target, "a long first version"), std::nullopt);
  // Shorter than the first version, so a tail left over from the old content would show.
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
  // The mask drops the file-type bits and keeps the permissions with the set-id and sticky bits.
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(AtomicFile, WritesThroughASymbolicLink) {
  TempDir dir;
  write_bytes(dir.path() / "real.json", "old");
  // The link's target is relative, so it has to be resolved against the link's own folder, not the
  // working directory.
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
  // One target has no parent folder, the other is itself a folder with content that must survive.
  const std::vector<Case> cases = {
      {dir.path() / "missing" / "level.json", "No such file or directory"},
      {dir.path() / "folder", "Is a directory"},
  };
  for (const auto& [target, error] : cases) EXPECT_EQ(write_file_atomically(target, "new"), error) << target;
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"folder"});
  EXPECT_EQ(names_in(dir.path() / "folder"), std::vector<std::string>{"inside.json"});
  EXPECT_EQ(read_bytes(dir.path() / "folder" / "inside.json"), "kept");
}

TEST(AtomicFile, RefusesATargetThatIsNotARegularFile) {
  TempDir dir;
  const auto fifo = dir.path() / "level.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(write_file_atomically(fifo, "new"), "the path is not a regular file");
  EXPECT_EQ(write_file_atomically("/dev/null", "new"), "the path is not a regular file");
  struct stat info {};
  ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
  // Looks at the path itself after the refusal: the pipe must still be there, not a regular file
  // renamed over it.
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"level.json"});
}

// The folder's mode 0555 rules out a temporary file beside the target, while the file's 0666 still
// permits writing to it directly.
TEST(AtomicFile, WritesInPlaceWhenTheFolderTakesNoNewFile) {
  TempDir dir;
  const auto folder = dir.path() / "locked";
  write_bytes(folder / "level.json", "a longer old version");
  ::chmod((folder / "level.json").c_str(), 0666);
  ::chmod(folder.c_str(), 0555);
  ::chmod(dir.path().c_str(), 0755);
  // As someone who may write the file but not the folder (root may write anything).
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The switch of user happens in the child because a process that gives up root this way cannot
    // take it back. Leaving through _exit skips the test's destructors and the exit handlers,
    // which belong to the parent. Status 0 means written, 1 a failed write, 2 that the user could
    // not be switched.
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
    ::_exit(write_file_atomically(folder / "level.json", "new") ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(folder.c_str(), 0755);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  // The new text is shorter than the old, so writing in place must also cut the file.
  EXPECT_EQ(read_bytes(folder / "level.json"), "new");
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"level.json"});
}

TEST(AtomicFile, RefusingLinksNeverWritesThroughOne) {
  TempDir dir;
  write_bytes(dir.path() / "outside" / "secret.json", "kept");
  write_bytes(dir.path() / "inside" / "placeholder", "");
  // Links in the temporary folder's own path are resolved first; otherwise one of those could
  // cause the refusal instead of the links made here.
  const auto real = std::filesystem::canonical(dir.path());
  std::filesystem::create_symlink(real / "outside" / "secret.json", real / "inside" / "level.json");
  // The first link is the last part of a path, this one a folder on the way to the file. Both must
  // be refused, each with a different error.
  std::filesystem::create_directory_symlink(real / "outside", real / "inside" / "folder");
  EXPECT_EQ(write_file_atomically(real / "inside" / "level.json", "new", vorla::Links::Refuse),
            "the path is not a regular file");
  EXPECT_EQ(write_file_atomically(real / "inside" / "folder" / "secret.json", "new", vorla::Links::Refuse),
            "Not a directory");
  EXPECT_EQ(read_bytes(real / "outside" / "secret.json"), "kept");
  EXPECT_EQ(names_in(real / "outside"), std::vector<std::string>{"secret.json"});
}
