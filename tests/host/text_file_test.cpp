#include "text_file.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <system_error>

#include "host_test_support.h"
#include "utf8.h"

using vorla::first_invalid_utf8;
using vorla::read_utf8_file;
using vorla::testing::TempDir;
using vorla::testing::write_bytes;

TEST(Utf8, FindsTheFirstIllFormedByte) {
  struct Case {
    std::string text;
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
  write_bytes(dir.path() / "a.json", "中" + big);
  EXPECT_EQ(read_utf8_file(dir.path() / "a.json"), "中" + big);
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
