#include <gtest/gtest.h>

#include "host_test_support.h"

using nlohmann::json;
using vorla::SaveChoice;
using vorla::testing::call;
using vorla::testing::error_of;
using vorla::testing::HostFixture;
using vorla::testing::read_bytes;
using vorla::testing::value_of;
using vorla::testing::write_bytes;

using SaveFileToPath = HostFixture;
using SaveConfirmDialog = HostFixture;

TEST_F(SaveFileToPath, ReplacesTheFileAndReportsThePathAsReceived) {
  const std::string path = (dir.path() / "关卡.json").string();
  write_bytes(path, "a much longer old content");
  EXPECT_EQ(value_of(call(env, "save_file_to_path", {{"filePath", path}, {"content", "{\"a\":1}"}})), nullptr);
  EXPECT_EQ(read_bytes(path), "{\"a\":1}");
  EXPECT_EQ(out.str(), "文件保存成功: " + path + "\n");
}

TEST_F(SaveFileToPath, AFailedWriteNamesThePathUnquotedAndKeepsTheOldFile) {
  const std::string folder = dir.path().string();
  write_bytes(folder + "/sub/inside.json", "kept");
  struct Case {
    std::string path;
    std::string error;
  };
  const std::vector<Case> cases = {
      {folder + "/missing/a.json", "保存文件失败: No such file or directory (路径: " + folder + "/missing/a.json)"},
      {folder + "/sub", "保存文件失败: Is a directory (路径: " + folder + "/sub)"},
  };
  for (const auto& [path, error] : cases) {
    EXPECT_EQ(error_of(call(env, "save_file_to_path", {{"filePath", path}, {"content", "x"}})), error);
  }
  EXPECT_EQ(read_bytes(folder + "/sub/inside.json"), "kept");
  EXPECT_EQ(out.str(), "");
}

TEST_F(SaveConfirmDialog, AsksWithTheActionInTheTitleAndMapsTheAnswer) {
  std::vector<std::pair<std::string, std::string>> asked;
  SaveChoice next = SaveChoice::Save;
  env.save_prompt = [&](const std::string& title, const std::string& text) {
    asked.emplace_back(title, text);
    return next;
  };
  const std::vector<std::pair<SaveChoice, std::string>> answers = {
      {SaveChoice::Save, "Save"}, {SaveChoice::DontSave, "DontSave"}, {SaveChoice::Cancel, "Cancel"}};
  for (const auto& [choice, answer] : answers) {
    next = choice;
    EXPECT_EQ(value_of(call(env, "show_save_confirm_dialog", {{"action", "打开文件"}})), answer);
  }
  EXPECT_EQ(value_of(call(env, "show_save_confirm_dialog", {{"action", ""}})), "Cancel");
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0],
            std::make_pair(std::string("打开文件前保存确认"), std::string("当前文件还没有保存，是否要保存？")));
  EXPECT_EQ(asked[3].first, "前保存确认");
}

TEST_F(SaveConfirmDialog, WithoutAPromptTheActionStops) {
  EXPECT_EQ(value_of(call(env, "show_save_confirm_dialog", {{"action", "关闭窗口"}})), "Cancel");
}
