/*
 * Calls the commands that load the JSON resource files through the host fixture, and checks the
 * value or the exact error text. The same tests run over a table of commands, each with its own
 * file and its own wording for a failed read and a failed parse. Files are written into the
 * fixture's resource folder, or left out, before the call.
 */
#include <gtest/gtest.h>

#include "host_test_support.h"
#include "quoted_path.h"

using nlohmann::json;
using vorla::testing::call;
using vorla::testing::error_of;
using vorla::testing::HostFixture;
using vorla::testing::value_of;
using vorla::testing::write_bytes;

namespace {

struct Reader {
  std::string command;
  std::string file;
  std::string read_prefix;
  std::string parse_prefix;
};

// Two commands read the same file with the same messages. The folder test below picks load_options
// by its index 2, so new rows belong at the end.
const std::vector<Reader> kReaders = {
    {"load_default_data", "config/default.json", "读取配置文件失败: ", "解析配置文件失败: "},
    {"load_default_config", "config/default.json", "读取配置文件失败: ", "解析配置文件失败: "},
    {"load_options", "config/options.json", "读取选项配置文件失败: ", "解析选项配置文件失败: "},
    {"load_templates", "config/templates.json", "读取模板配置文件失败: ", "解析模板配置文件失败: "},
};

class ResourceReaders : public HostFixture {
 protected:
  // Adds the quotes without escaping, which matches the host's text as long as the path has no
  // backslash or other escaped character.
  std::string path_suffix(const Reader& reader) const {
    return " (路径: \"" + (env.resource_dir / reader.file).string() + "\")";
  }
};

}  // namespace

TEST_F(ResourceReaders, AnswerTheFileValueWithSortedKeys) {
  for (const auto& reader : kReaders) {
    // The key "a" appears twice and the later value wins; keys come back sorted, but the array
    // keeps its order 3, 1.
    write_bytes(env.resource_dir / reader.file, R"({"z":[3,1],"a":{"名":"值"},"a":{"k":1}})");
    EXPECT_EQ(value_of(call(env, reader.command)).dump(), R"({"a":{"k":1},"z":[3,1]})") << reader.command;
  }
  EXPECT_EQ(out.str(), "");
}

TEST_F(ResourceReaders, AMissingFileIsAReadFailureWithTheQuotedPath) {
  // No test step has written the files, so each read finds nothing there.
  for (const auto& reader : kReaders) {
    EXPECT_EQ(error_of(call(env, reader.command)),
              reader.read_prefix + "No such file or directory" + path_suffix(reader));
  }
}

TEST_F(ResourceReaders, BadContentFailsInTheRightStep) {
  struct Content {
    std::string bytes;
    bool read_fails;
  };
  // A byte order mark, trailing text and an empty file fail in parsing. The lone byte C3 is not
  // valid UTF-8 and already counts as a failed read, so its error carries the path.
  const std::vector<Content> contents = {
      {"\xEF\xBB\xBF{}", false}, {"{} trailing", false}, {"", false}, {"{\"a\":\"\xC3\"}", true}};
  for (const auto& reader : kReaders) {
    for (const auto& [bytes, read_fails] : contents) {
      write_bytes(env.resource_dir / reader.file, bytes);
      const std::string error = error_of(call(env, reader.command));
      if (read_fails) {
        EXPECT_TRUE(error.starts_with(reader.read_prefix)) << error;
        EXPECT_TRUE(error.ends_with(path_suffix(reader))) << error;
      } else {
        EXPECT_TRUE(error.starts_with(reader.parse_prefix + "parse error at line 1, column ")) << error;
      }
    }
  }
}

TEST_F(ResourceReaders, AFolderInPlaceOfTheFileIsAReadFailure) {
  // Creates a folder under the file's own name; it exists, so the reason differs from that of a
  // missing file.
  std::filesystem::create_directories(env.resource_dir / "config/options.json");
  EXPECT_EQ(error_of(call(env, "load_options")), "读取选项配置文件失败: Is a directory" + path_suffix(kReaders[2]));
}

TEST_F(ResourceReaders, AnUnknownProgramFolderNamesTheResource) {
  // An empty folder path stands for an unknown one; the error then names the resource relative to
  // it, as there is no full path to show.
  env.resource_dir.clear();
  EXPECT_EQ(error_of(call(env, "load_templates")),
            "解析资源路径失败: the program's folder is unknown (资源: config/templates.json)");
}

TEST(QuotedPath, DoublesBackslashes) {
  EXPECT_EQ(vorla::quoted_path(R"(C:\Users\x\config\options.json)"), R"("C:\\Users\\x\\config\\options.json")");
  EXPECT_EQ(vorla::quoted_path("/opt/vorla/config"), R"("/opt/vorla/config")");
}
