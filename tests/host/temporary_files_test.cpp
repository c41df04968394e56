/*
 * Checks two sides of temporary file names: reading the maker's process number back out of a name,
 * and the clean-up that an atomic write does in its target's folder. The first test feeds names
 * straight to the parser. The second fills a folder with leftovers of different makers, ages and
 * kinds, does one write, and compares what is left with an exact list.
 */
#include "temporary_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "atomic_file.h"
#include "host_test_support.h"

using vorla::temporary_maker;
using vorla::temporary_name;
using vorla::write_file_atomically;
using vorla::testing::names_in;
using vorla::testing::TempDir;
using vorla::testing::write_bytes;

namespace {

// A process number no process has: above the largest the system gives out.
constexpr pid_t kGonePid = 2147483000;

// Moves the time back relative to the file's present one, so the file must already exist.
void age(const std::filesystem::path& path, std::chrono::hours by) {
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - by);
}

}  // namespace

TEST(TemporaryFiles, OnlyNamesOfOurOwnMakingNameTheirMaker) {
  const std::string made = temporary_name("level.json");
  EXPECT_EQ(temporary_maker(made), ::getpid());
  // The accepted rows show that the last ".tmp-" counts: ".a.tmp-b.tmp-7-12-0" yields 7. The last
  // number may have six digits but not seven, and signs, zero and a number too big for pid_t give
  // no maker.
  const std::vector<std::pair<std::string, std::optional<pid_t>>> cases = {
      {".level.json.tmp-123-0-456789", 123},
      {".a.tmp-b.tmp-7-12-0", 7},
      {"level.json.tmp-123-0-1", std::nullopt},  // no leading dot
      {".level.json.tmp-123-0", std::nullopt},   // no random part
      {".level.json.tmp-123-0-1234567", std::nullopt},
      {".level.json.tmp-+5-0-1", std::nullopt},
      {".level.json.tmp--5-0-1", std::nullopt},
      {".level.json.tmp-0-0-1", std::nullopt},
      {".level.json.tmp-99999999999-0-1", std::nullopt},
      {".level.json.tmp-1-0-1.bak", std::nullopt},
      {".tmp-1-0-1", std::nullopt},
      {".~lock.level.json#", std::nullopt},
  };
  for (const auto& [name, maker] : cases) EXPECT_EQ(temporary_maker(name), maker) << name;
}

TEST(TemporaryFiles, AWriteRemovesTheStaleTemporariesOfOursInItsFolderOnly) {
  TempDir dir;
  const auto in = [&](const std::string& name) { return dir.path() / name; };
  const std::string gone = ".level.json.tmp-" + std::to_string(kGonePid) + "-0-1";
  const std::string living_fresh = ".level.json.tmp-" + std::to_string(::getppid()) + "-0-2";
  // The parent stands in for another living process. Its file belongs to a different target, so
  // removal isn't limited to leftovers of level.json.
  const std::string living_old = ".other.json.tmp-" + std::to_string(::getppid()) + "-0-3";
  const std::string own = ".level.json.tmp-" + std::to_string(::getpid()) + "-9-4";
  const std::string not_ours = ".level.json.tmp-" + std::to_string(kGonePid) + "-0-5.bak";
  for (const std::string& name : {gone, living_fresh, living_old, own, not_ours}) write_bytes(in(name), "x");
  age(in(living_old), std::chrono::hours(2));
  std::filesystem::create_directory(in(".folder.tmp-" + std::to_string(kGonePid) + "-0-6"));
  std::filesystem::create_symlink("level.json", in(".link.tmp-" + std::to_string(kGonePid) + "-0-7"));

  ASSERT_EQ(write_file_atomically(in("level.json"), "{}"), std::nullopt);
  // Only gone and living_old are missing here: a dead maker is enough, while a living one's file
  // must also be old. The folder and the link stay although their maker is gone.
  std::vector<std::string> expected = {".folder.tmp-" + std::to_string(kGonePid) + "-0-6",
                                       ".link.tmp-" + std::to_string(kGonePid) + "-0-7",
                                       living_fresh,
                                       own,
                                       not_ours,
                                       "level.json"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(names_in(dir.path()), expected);
}
