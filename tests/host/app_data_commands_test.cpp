/*
 * Drives the save and load commands of the application-data files through the same call path and
 * compares their answers, the bytes on disk and the printed lines. The commands differ only in
 * names and texts, so a table holds those and most tests loop over it, giving each row the same
 * treatment. Each test works in the fixture's application-data folder and its captured output,
 * which are shared by all rows of a loop: a test that compares output has to empty it between
 * rows.
 */
#include <gtest/gtest.h>

#include "host_test_support.h"

using nlohmann::json;
using vorla::testing::call;
using vorla::testing::error_of;
using vorla::testing::HostFixture;
using vorla::testing::read_bytes;
using vorla::testing::value_of;
using vorla::testing::write_bytes;

namespace {

// One row per stored file: the two commands, the argument key the save expects, and the start of
// each message. Tests append the variable part, such as the path or the system's error text, to
// these prefixes.
struct DataFile {
  std::string save;
  std::string load;
  std::string key;
  std::string file;  // inside the application-data folder
  std::string saved_prefix;
  std::string write_prefix;
  std::string read_prefix;
  std::string parse_prefix;
};

// The order of the rows matters: some tests keep their expected answers in a separate list and
// match them by index, so a new row needs an entry there too.
const std::vector<DataFile> kFiles = {
    {"save_user_config", "load_user_config", "config", "user-config.json",
     "用户配置已保存到: ", "保存用户配置文件失败: ", "读取用户配置文件失败: ", "解析用户配置文件失败: "},
    {"save_cache_data", "load_cache_data", "data", "cache.json",
     "缓存已保存到: ", "保存缓存文件失败: ", "读取缓存文件失败: ", "解析缓存文件失败: "},
    {"save_config_snapshot", "load_config_snapshot", "snapshot", "config-snapshot.json",
     "快照已保存到: ", "保存快照文件失败: ", "读取快照文件失败: ", "解析快照文件失败: "},
    {"save_zombie_distribution_templates", "load_zombie_distribution_templates", "templates",
     "templates/zombie_distribution_templates.json",
     "模板已保存到: ", "保存模板文件失败: ", "读取模板文件失败: ", "解析模板文件失败: "},
};

using AppDataCommands = HostFixture;

}  // namespace

TEST_F(AppDataCommands, SaveWritesThePrettyFileAndReportsItsPath) {
  for (const auto& file : kFiles) {
    // Output gathers across the loop; without this the comparison below would also see the lines
    // of earlier rows.
    out.str("");
    const json value = json::parse(R"({"b":"第二\n行","a":[]})");
    EXPECT_EQ(value_of(call(env, file.save, {{file.key, value}})), nullptr) << file.save;
    const auto path = env.app_data_dir / file.file;
    // Keys come out sorted, so "a" precedes "b" although it was given second. The line break
    // inside the string is escaped, while the Chinese text stays as plain UTF-8.
    EXPECT_EQ(read_bytes(path), "{\n  \"a\": [],\n  \"b\": \"第二\\n行\"\n}");
    EXPECT_EQ(out.str(), file.saved_prefix + "\"" + path.string() + "\"\n");
    EXPECT_EQ(value_of(call(env, file.load)), value);
  }
}

TEST_F(AppDataCommands, LoadWithoutAFileAnswersItsDefaultAndCreatesTheFolder) {
  // By row of kFiles. Only the cache answers with an error; the others succeed with an empty
  // object, null or an empty list.
  const std::vector<std::string> answers = {"{}", "CACHE_NOT_FOUND", "null", "[]"};
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    const auto answer = call(env, kFiles[i].load);
    // Puts a value and an error into one comparable text, so that a single list can expect both.
    EXPECT_EQ(answer->is_ok() ? answer->value().dump() : answer->error_text(), answers[i]) << kFiles[i].load;
    EXPECT_TRUE(std::filesystem::is_directory((env.app_data_dir / kFiles[i].file).parent_path()));
  }
  EXPECT_EQ(out.str(), "");
}

TEST_F(AppDataCommands, LoadHandsOverTheFileAsItStandsLessItsWhiteSpace) {
  for (const auto& file : kFiles) {
    // Chosen to show any detour through a parsed value: that would turn 1.50 into 1.5 and put "id"
    // before "name". The large number is the highest an unsigned 64-bit integer holds.
    const std::string text = "[\n  {\"name\": \"模板\", \"id\": \"1\", \"pool\": [1.50, 18446744073709551615]}\n]";
    write_bytes(env.app_data_dir / file.file, text);
    const auto answer = call(env, file.load);
    ASSERT_TRUE(answer->is_ok()) << file.load;
    EXPECT_EQ(answer->value_text(), "[{\"name\":\"模板\",\"id\":\"1\",\"pool\":[1.50,18446744073709551615]}]");
    EXPECT_EQ(answer->value(), json::parse(text));
  }
}

// A stored null loads as a success, which keeps it apart from a missing cache file, where the load
// answers an error.
TEST_F(AppDataCommands, NullIsStoredAsNull) {
  EXPECT_EQ(value_of(call(env, "save_cache_data", {{"data", nullptr}})), nullptr);
  EXPECT_EQ(read_bytes(env.app_data_dir / "cache.json"), "null");
  const auto answer = call(env, "load_cache_data");
  ASSERT_TRUE(answer->is_ok());
  EXPECT_EQ(answer->value(), nullptr);
}

TEST_F(AppDataCommands, BrokenFilesAnswerTheReadOrParseFailure) {
  for (const auto& file : kFiles) {
    const auto path = env.app_data_dir / file.file;
    write_bytes(path, "{\"a\":1} x");
    EXPECT_TRUE(error_of(call(env, file.load)).starts_with(file.parse_prefix + "parse error at line 1, column "));
    // A byte order mark is not skipped; it fails as the first character of the text.
    write_bytes(path, "\xEF\xBB\xBF{}");
    EXPECT_TRUE(error_of(call(env, file.load)).starts_with(file.parse_prefix + "parse error at line 1, column 1"));
    // Invalid UTF-8 counts as a read failure, not a parse failure. Offsets start at 0, so the bad
    // byte after the opening quote is at 1, whereas parse errors count columns from 1.
    write_bytes(path, "\"\xFF\"");
    EXPECT_EQ(error_of(call(env, file.load)),
              file.read_prefix + "the file is not valid UTF-8 text (invalid byte at offset 1)");
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(error_of(call(env, file.load)), file.read_prefix + "Is a directory");
    std::filesystem::remove(path);
  }
}

TEST_F(AppDataCommands, AFileNestedTooDeepIsAParseFailureNotACrash) {
  for (const auto& file : kFiles) {
    const auto path = env.app_data_dir / file.file;
    // The first 512 brackets are accepted and the one at column 513 is refused, so the depth of
    // the input cannot exhaust the stack.
    write_bytes(path, std::string(50000, '[') + std::string(50000, ']'));
    EXPECT_EQ(error_of(call(env, file.load)),
              file.parse_prefix + "parse error at line 1, column 513: nesting deeper than 512 levels");
    // The explicit length keeps the text from ending at the NUL: seven characters, the NUL at
    // column 8, then seven more, 15 in all.
    write_bytes(path, std::string("{\"a\":1}\0{\"b\":2}", 15));
    EXPECT_EQ(error_of(call(env, file.load)),
              file.parse_prefix + "parse error at line 1, column 8: a NUL byte is not allowed in JSON text");
    std::filesystem::remove(path);
  }
}

TEST_F(AppDataCommands, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  for (const auto& file : kFiles) {
    const auto path = env.app_data_dir / file.file;
    // The folder is not empty, so it cannot simply be replaced by a rename.
    write_bytes(path / "inside", "");  // a folder where the file should be
    out.str("");
    EXPECT_EQ(error_of(call(env, file.save, {{file.key, 1}})), file.write_prefix + "Is a directory");
    EXPECT_EQ(out.str(), "");
    std::filesystem::remove_all(path);
    write_bytes(path, "\"old\"");
    // The byte 0xFF never occurs in UTF-8, so serialising fails and the old file must remain as it
    // was.
    EXPECT_EQ(error_of(call(env, file.save, {{file.key, "bad \xFF"}})).find("序列化"), 0u) << file.save;
    EXPECT_EQ(read_bytes(path), "\"old\"");
    // Recursive, because the templates file lies in a subfolder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(env.app_data_dir)) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
  }
}

TEST_F(AppDataCommands, SerialiseFailureTextsNameTheFile) {
  const std::vector<std::string> prefixes = {
      "序列化用户配置失败: ", "序列化缓存数据失败: ", "序列化快照数据失败: ", "序列化模板数据失败: "};
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    // 0xC3 opens a two-byte character that never gets its second byte, hence "incomplete" and not
    // "invalid".
    EXPECT_EQ(error_of(call(env, kFiles[i].save, {{kFiles[i].key, {{"k", "\xC3"}}}})),
              prefixes[i] + "incomplete UTF-8 string; last byte: 0xC3");
  }
}

TEST_F(AppDataCommands, WithoutAnAppDataFolderEveryCommandSaysSo) {
  env.app_data_dir.clear();
  for (const auto& file : kFiles) {
    for (const auto& command : {file.save, file.load}) {
      // Both commands get the save's argument; the load is expected to fail on the folder all the
      // same.
      EXPECT_EQ(error_of(call(env, command, {{file.key, 1}})),
                "获取应用数据目录失败: neither $XDG_DATA_HOME nor $HOME names an absolute folder");
    }
  }
}
