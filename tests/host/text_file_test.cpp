/*
 * Exercises UTF-8 checking and file reading, from plain bytes to text that must be valid.
 * Successful reads are compared byte for byte, and failures by their exact message, since that
 * text is what a caller gets to show. The later tests cover paths that must be turned down before
 * their content matters: a FIFO, a device, an oversized file and symbolic links.
 */
#include "text_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <system_error>

#include "host_test_support.h"
#include "utf8.h"

using vorla::first_invalid_utf8;
using vorla::read_file_bytes;
using vorla::read_utf8_file;
using vorla::testing::TempDir;
using vorla::testing::write_bytes;

TEST(Utf8, FindsTheFirstIllFormedByte) {
  struct Case {
    std::string text;
    // Offset where the bad sequence starts, not the byte that broke it: "x\xE4\xB8" gives 1, the
    // place of \xE4, although the text runs out at 3.
    std::optional<std::size_t> invalid_at;
  };
  const std::vector<Case> cases = {
      {"", std::nullopt},
      {"plain", std::nullopt},
      {"关卡 \xF0\x9F\x8C\xBB", std::nullopt},  // three- and four-byte forms
      {"\xEF\xBB\xBF{}", std::nullopt},         // a byte-order mark is valid text
      {"a\xFF", 1},                             // never a UTF-8 byte
      {"ab\x80", 2},                            // a lone continuation byte
      {"\xC0\xAF", 0},                          // overlong "/"
      {"\xE0\x80\xAF", 0},                      // overlong three-byte form
      {"\xED\xA0\x80", 0},                      // a surrogate
      {"\xF4\x90\x80\x80", 0},                  // above U+10FFFF
      {"x\xE4\xB8", 1},                         // cut short at the end
      {"\xE4\x41\x41", 0},                      // continuation missing
  };
  for (const auto& [text, invalid_at] : cases) EXPECT_EQ(first_invalid_utf8(text), invalid_at) << text;
}

TEST(TextFile, ReadsTheWholeFile) {
  TempDir dir;
  const std::string big(200000, 'x');
  // The leading character takes three bytes, so the file has 200003 and a result cut at a buffer's
  // end would differ.
  write_bytes(dir.path() / "a.json", "中" + big);
  EXPECT_EQ(read_utf8_file(dir.path() / "a.json"), "中" + big);
}

TEST(TextFile, ReadsBytesThatAreNoTextAsTheyAre) {
  TempDir dir;
  // \xB9 can't start a UTF-8 character, so this read succeeds only if no text check is made.
  write_bytes(dir.path() / "gbk.json", "{\"a\":\"\xB9\xD8\"}");
  EXPECT_EQ(read_file_bytes(dir.path() / "gbk.json"), "{\"a\":\"\xB9\xD8\"}");
}

TEST(TextFile, FailsWithTheSystemTextOrOnInvalidUtf8) {
  TempDir dir;
  write_bytes(dir.path() / "bad.json", "{\"a\":\"\xFF\"}");
  struct Case {
    std::filesystem::path path;
    std::string message;
  };
  const std::vector<Case> cases = {
      {dir.path() / "missing.json", "No such file or directory"},
      {dir.path(), "Is a directory"},
      {dir.path() / "bad.json", "the file is not valid UTF-8 text (invalid byte at offset 6)"},
  };
  for (const auto& [path, message] : cases) {
    try {
      read_utf8_file(path);
      ADD_FAILURE() << path << " was read";
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

namespace {

// Turns the outcome into one string: the error's message, or "read" on success, which matches none
// of the expected messages.
std::string read_failure(const std::filesystem::path& path, vorla::Links links = vorla::Links::Follow) {
  try {
    read_utf8_file(path, links);
  } catch (const std::exception& error) {
    return error.what();
  }
  return "read";
}

}  // namespace

TEST(TextFile, AFifoIsRefusedWithoutWaitingForAWriter) {
  TempDir dir;
  const auto fifo = dir.path() / "level.json";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Runs on its own thread so that the wait below can time out. The future's destructor joins that
  // thread, so a reader left blocked would hang the test.
  auto reading = std::async(std::launch::async, [&] { return read_failure(fifo); });
  const bool returned = reading.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // A reader still blocked in open() is let go by a writer, so the test ends either way.
  if (!returned) vorla::UniqueFd writer(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
  EXPECT_TRUE(returned) << "the read waited for a writer";
  EXPECT_EQ(reading.get(), "the path is not a regular file");
  // A device opens without blocking, so this refusal rests on the file's type alone.
  EXPECT_EQ(read_failure("/dev/null"), "the path is not a regular file");
}

TEST(TextFile, RefusesAFileLargerThanTheCapBeforeReadingIt) {
  TempDir dir;
  const auto huge = dir.path() / "huge.json";
  write_bytes(huge, "");
  // One byte over is the smallest size to refuse. The added zero bytes are valid UTF-8, so only
  // the size can cause the failure.
  std::filesystem::resize_file(huge, vorla::kMaxTextFileBytes + 1);  // sparse: no disk, no time
  EXPECT_EQ(read_failure(huge), "the file is larger than 256 MiB");
}

TEST(TextFile, RefusingLinksRefusesOneAnywhereOnThePath) {
  TempDir dir;
  write_bytes(dir.path() / "real" / "a.json", "{}");
  std::filesystem::create_directory_symlink("real", dir.path() / "folder-link");
  std::filesystem::create_symlink("a.json", dir.path() / "real" / "file-link.json");
  // The temporary folder may itself be reached through a link, which Links::Refuse would reject,
  // so the path is resolved first.
  const auto real = std::filesystem::canonical(dir.path());
  EXPECT_EQ(read_utf8_file(real / "real" / "a.json", vorla::Links::Refuse), "{}");
  // The message tells where the link sits: one used as a folder fails as a non-directory, one in
  // the last place as a link error.
  EXPECT_EQ(read_failure(real / "folder-link" / "a.json", vorla::Links::Refuse), "Not a directory");
  EXPECT_EQ(read_failure(real / "real" / "file-link.json", vorla::Links::Refuse), "Too many levels of symbolic links");
  // The default follows both links, folder-link to real and then file-link.json to a.json.
  EXPECT_EQ(read_utf8_file(real / "folder-link" / "file-link.json"), "{}");
}
