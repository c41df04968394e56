/*
 * Checks the file commands a page can call (read, write, list, join) against real files in a
 * temporary folder. The fixture allows only Documents and its direct entries and puts a secret
 * file outside, so a leak shows up as that file's text being read or changed. Two tests race the
 * commands against a thread that keeps swapping a file for a link. Others cover text encoding,
 * file kind and size, NUL bytes in paths, and writes that go ahead only if the file still holds
 * the bytes the caller read.
 */
#include "file_commands.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "host_test_support.h"
#include "text_file.h"

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::string_literals;

namespace vorla {
namespace {

using testing::read_bytes;
using testing::TempDir;
using testing::write_bytes;

// Members are initialised in the order declared, and each path is built from the one before it, so
// dir must stay first and root ahead of documents and outside.
class FileCommandsTest : public ::testing::Test {
 protected:
  FileCommandsTest() {
    fs::create_directories(documents);
    write_bytes(outside / "secret.json", "secret");
    scope.allow(documents, FsScope::Reach::DirectEntries);
  }

  // Folds success and failure into one string to compare: a file holding secret reads as <ok
  // "secret">, a write that succeeds as <ok null>, and a failure as its bare error text.
  static std::string text_of(const CommandResult& result) {
    return result.is_ok() ? "<ok " + result.value().dump() + ">" : result.error_text();
  }
  std::string read(const fs::path& path) const {
    return text_of(read_text_file_command(scope, {{"path", path.string()}}));
  }

  TempDir dir;
  // Canonical, so that paths built from it contain no links and match the paths that appear in
  // error texts.
  fs::path root = fs::canonical(dir.path());
  fs::path documents = root / "Documents";
  fs::path outside = root / "outside";
  FsScope scope;
};

// Swaps the entry between a regular file and a link out of the scope, as fast as it can,
// until the test is done with it.
class Swapper {
 public:
  // The paths are captured by copy because callers pass temporaries, which are gone while the
  // thread still runs.
  Swapper(const fs::path& entry, const fs::path& link_target)
      : thread_([this, entry, link_target] {
          for (int round = 0; !stop_; ++round) {
            // The round number gives each link and file a fresh name, so a leftover from a failed
            // rename can't block the next round.
            const fs::path link = entry.string() + ".link" + std::to_string(round);
            const fs::path file = entry.string() + ".file" + std::to_string(round);
            std::error_code ignored;
            fs::create_symlink(link_target, link, ignored);
            // Renaming replaces the entry in one step, so a reader finds either the link or the
            // file and no gap between them.
            fs::rename(link, entry, ignored);
            write_bytes(file, "inside");
            fs::rename(file, entry, ignored);
          }
        }) {}
  ~Swapper() {
    // The thread must be told to stop before the join, or the join would wait forever; a
    // std::thread destroyed while still joinable ends the program.
    stop_ = true;
    thread_.join();
  }

 private:
  // Declared before thread_ so that it is initialised by the time the thread starts reading it.
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Reads and writes 3000 times while the entry flips between file and link. A refusal is a fair
// answer in this race, so only a read that returns the secret is counted, and the write's result
// is ignored.
TEST_F(FileCommandsTest, ALinkSwappedInAfterTheCheckIsNeverFollowed) {
  const fs::path level = documents / "level.json";
  write_bytes(level, "inside");
  int leaked_reads = 0;
  {
    // The inner block joins the swapping thread before the final checks run.
    Swapper swapper(level, outside / "secret.json");
    for (int i = 0; i < 3000; ++i) {
      if (read(level) == "<ok \"secret\">") ++leaked_reads;
      write_text_file_command(scope, {{"path", level.string()}, {"contents", "written"}});
    }
  }
  EXPECT_EQ(leaked_reads, 0);
  EXPECT_EQ(read_bytes(outside / "secret.json"), "secret");
}

// The text before the first GBK byte, from the opening brace to the quote that begins the value,
// takes up bytes 0 to 13, so the invalid byte is at position 14, counted from zero.
TEST_F(FileCommandsTest, TextThatIsNotUtf8IsRefusedNotMangled) {
  write_bytes(documents / "gbk.json", "{\"LevelName\":\"\xB9\xD8\xBF\xA8\"}");
  EXPECT_EQ(read(documents / "gbk.json"), "读取文件失败: 文件不是有效的 UTF-8 文本, 位置 14 处的字节无效 (路径: \"" +
                                              (documents / "gbk.json").string() + "\")");
}

TEST_F(FileCommandsTest, OnlyRegularFilesOfBoundedSizeAreRead) {
  // Opening a FIFO to read normally blocks until a writer comes, so a command that opened it like
  // a plain file would hang here instead of failing.
  ASSERT_EQ(::mkfifo((documents / "fifo.json").c_str(), 0600), 0);
  EXPECT_EQ(read(documents / "fifo.json"), "failed to read file at path: " + (documents / "fifo.json").string() +
                                               " with error: the path is not a regular file");
  write_bytes(documents / "huge.json", "");
  // 257 shifted left by 20 is 257 MiB, one more than the limit named in the error.
  fs::resize_file(documents / "huge.json", std::size_t{257} << 20);  // sparse
  EXPECT_EQ(read(documents / "huge.json"), "failed to read file at path: " + (documents / "huge.json").string() +
                                               " with error: the file is larger than 256 MiB");
  EXPECT_EQ(text_of(write_text_file_command(scope, {{"path", (documents / "fifo.json").string()}, {"contents", "x"}})),
            "failed to write file at path: " + (documents / "fifo.json").string() +
                " with error: the path is not a regular file");
}

TEST_F(FileCommandsTest, APathWithANulByteIsAnInvalidArgument) {
  // The s suffix keeps the text after the NUL; as a plain C string the literal would count as
  // empty. System calls stop at a NUL, so an unchecked write would create Documents/x, which the
  // last check rules out.
  const std::string cut = (documents / "x").string() + "\0y.json"s;
  // Gives the same text whether a command throws its complaint or returns it as an error.
  const auto rejection = [](const std::function<CommandResult()>& run) {
    try {
      return text_of(run());
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
  };
  EXPECT_EQ(rejection([&] {
              return write_text_file_command(scope, {{"path", cut}, {"contents", "x"}});
            }),
            "invalid args `path` for command `write_text_file`: a path may not contain a NUL byte");
  EXPECT_EQ(rejection([&] {
              return read_text_file_command(scope, {{"path", cut}});
            }),
            "invalid args `path` for command `read_text_file`: a path may not contain a NUL byte");
  EXPECT_EQ(rejection([&] {
              return read_dir_command(scope, {{"path", cut}});
            }),
            "invalid args `path` for command `read_dir`: a path may not contain a NUL byte");
  EXPECT_EQ(rejection([&] {
              return join_paths_command({{"paths", {"/a", "b\0c"s}}});
            }),
            "invalid args `paths` for command `join`: a path may not contain a NUL byte");
  EXPECT_FALSE(fs::exists(documents / "x"));
}

// The SHA-256 of what the caller read, as `readSha256` carries it.
constexpr char kOldLevel[] = "{\"LevelName\":\"old\"}";
// Must be computed anew whenever kOldLevel changes, or the unchanged case would be refused.
constexpr char kOldLevelSha256[] = "946b699592100719794fecd6d8018b159a3879fa1c4d8c86f7dba4dc09f196dd";
// Not valid UTF-8: the digest is taken over raw bytes, so a file that can't be read as text can
// still be compared.
constexpr char kGbkLevel[] = "{\"LevelName\":\"\xB9\xD8\"}";
constexpr char kGbkLevelSha256[] = "9afa95158353cd17f764a5a26894402e16b63a3b351649be96398396c9dd4bfd";

// With readSha256, a file that was changed, emptied or removed is left as it is, and a missing one
// is not created. Without it the write goes ahead whatever is there.
TEST_F(FileCommandsTest, AWriteGivenTheBytesReadWritesOnlyOverThoseBytes) {
  constexpr char kChanged[] = "读取后文件已被更改，未写入";
  struct Case {
    const char* what;
    std::optional<std::string> on_disk;  // nullopt: the file is gone
    std::optional<std::string> read_sha256;
    std::string answer;
    std::optional<std::string> after;
  };
  const std::vector<Case> cases = {
      {"unchanged", kOldLevel, kOldLevelSha256, "<ok null>", "new"},
      {"unchanged bytes that are no text", kGbkLevel, kGbkLevelSha256, "<ok null>", "new"},
      {"changed", "{\"LevelName\":\"other\"}", kOldLevelSha256, kChanged, "{\"LevelName\":\"other\"}"},
      {"emptied", "", kOldLevelSha256, kChanged, ""},
      {"gone", std::nullopt, kOldLevelSha256, kChanged, std::nullopt},
      {"without the bytes read, changed", "{\"LevelName\":\"other\"}", std::nullopt, "<ok null>", "new"},
      {"without the bytes read, gone", std::nullopt, std::nullopt, "<ok null>", "new"},
  };
  for (const Case& test : cases) {
    const fs::path level = documents / "level.json";
    // Clears what the last case left, so that the cases with no file on disk really start without
    // one.
    fs::remove(level);
    if (test.on_disk) write_bytes(level, *test.on_disk);
    json args = {{"path", level.string()}, {"contents", "new"}};
    if (test.read_sha256) args["readSha256"] = *test.read_sha256;
    EXPECT_EQ(text_of(write_text_file_command(scope, args)), test.answer) << test.what;
    EXPECT_EQ(fs::exists(level) ? std::optional(read_bytes(level)) : std::nullopt, test.after) << test.what;
    // Counts every name in the folder, so a temporary file left by a finished or refused write
    // would show.
    EXPECT_EQ(testing::names_in(documents).size(), test.after ? 1u : 0u) << test.what << ": no temporary file left";
  }
}

std::string sha256_of(const std::string& bytes) {
  // GLib allocates the hex string, so it is copied and then released with g_free. Passing the size
  // lets bytes of zero count as well.
  gchar* hex =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string text = hex;
  g_free(hex);
  return text;
}

TEST_F(FileCommandsTest, AWriteGivenTheBytesReadComparesALargeFileToItsLastByte) {
  const fs::path level = documents / "level.json";
  const auto write = [&](const std::string& read_sha256) {
    return text_of(
        write_text_file_command(scope, {{"path", level.string()}, {"contents", "new"}, {"readSha256", read_sha256}}));
  };
  std::string bytes_read(2 * kFilePieceBytes + 1, 'a');  // the last piece holds one byte
  const std::string read_sha256 = sha256_of(bytes_read);
  std::string changed = bytes_read;
  // The length stays the same and only the final byte differs, so a comparison that skipped the
  // short last piece would take the file for unchanged.
  changed.back() = 'b';
  write_bytes(level, changed);
  EXPECT_EQ(write(read_sha256), "读取后文件已被更改，未写入");
  EXPECT_EQ(read_bytes(level), changed);
  write_bytes(level, bytes_read);
  EXPECT_EQ(write(read_sha256), "<ok null>");
  EXPECT_EQ(read_bytes(level), "new");
}

// A link swapped in is not followed to check the bytes read either: only the file outside
// holds them, so every write is refused, either by the scope or as changed since read.
TEST_F(FileCommandsTest, ALinkSwappedInIsNotFollowedToCheckTheBytesRead) {
  const fs::path level = documents / "level.json";
  write_bytes(level, "inside");
  const json args = {{"path", level.string()}, {"contents", "written"}, {"readSha256", sha256_of("secret")}};
  int checked_outside = 0;
  {
    Swapper swapper(level, outside / "secret.json");
    for (int i = 0; i < 3000; ++i) {
      const std::string answer = text_of(write_text_file_command(scope, args));
      // Any other answer counts, a successful write above all: it would mean the digest was
      // matched against the file outside, as the swapped-in files hold only inside.
      if (answer != "读取后文件已被更改，未写入" && answer != FsScope::refusal(level)) ++checked_outside;
    }
  }
  EXPECT_EQ(checked_outside, 0);
  EXPECT_EQ(read_bytes(outside / "secret.json"), "secret");
}

// More than kMaxTextFileBytes could not have been read as text, so such a file holds no bytes read.
TEST_F(FileCommandsTest, AFileTooLargeToReadHoldsNoBytesRead) {
  const fs::path level = documents / "level.json";
  write_bytes(level, "");
  fs::resize_file(level, kMaxTextFileBytes + 1);  // sparse: zeros
  // The SHA-256 of those zeros: the bytes would match if they were read.
  constexpr char kZerosSha256[] = "da6ce8755151acd05195db67ebce3ee0fb5f4012e71e821cc5750f3304eaf41e";
  EXPECT_EQ(text_of(write_text_file_command(
                scope, {{"path", level.string()}, {"contents", "new"}, {"readSha256", kZerosSha256}})),
            "读取后文件已被更改，未写入");
  // The size shows that the refused write did not replace the file.
  EXPECT_EQ(fs::file_size(level), kMaxTextFileBytes + 1);
}

// The byte E9 alone is not UTF-8 and becomes U+FFFD, the bytes EF BF BD. By default nlohmann::json
// throws when it dumps invalid UTF-8, so the raw name could not be sent on as JSON.
TEST_F(FileCommandsTest, ReadDirShowsANameThatIsNotUtf8AsText) {
  write_bytes(documents / "caf\xE9.json", "{}");
  const json listing = read_dir_command(scope, {{"path", documents.string()}}).value();
  ASSERT_EQ(listing.size(), 1u);
  EXPECT_EQ(listing[0]["name"], "caf\xEF\xBF\xBD.json");
  EXPECT_EQ(listing[0]["isFile"], true);
}

}  // namespace
}  // namespace vorla
