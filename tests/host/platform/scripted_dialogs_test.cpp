/*
 * Checks the dialogs that read their answers from a script file, one JSON value per line, and
 * write each request to a record file. Tests write the script, make requests, then read the record
 * back to see which script line served which request. The script may grow while the dialogs are in
 * use, and a special line discards answers still waiting. When no answer is left, a request ends
 * as if cancelled.
 */
#include "scripted_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host_test_support.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace vorla {
namespace {

// Parses each line as a JSON value of its own. A blank or broken line throws, so the test fails
// when the record is not strictly one value per line.
std::vector<json> lines_of(const fs::path& path) {
  std::vector<json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsEveryRequest) {
  testing::TempDir dir;
  const fs::path script = dir.path() / "script.jsonl";
  const fs::path record = dir.path() / "record.jsonl";
  testing::write_bytes(script, "\"/tmp/a.json\"\n[\"/x\", \"/y\"]\n\nnull\n\"DontSave\"\n");
  ScriptedDialogs dialogs(script, std::make_shared<TestRecord>(record));

  OpenDialogRequest open;
  open.options = {{"title", "打开"}};
  EXPECT_EQ(dialogs.pick_to_open(open), std::vector<fs::path>{"/tmp/a.json"});
  EXPECT_EQ(dialogs.pick_to_open(open), (std::vector<fs::path>{"/x", "/y"}));
  SaveDialogRequest save;
  save.options = json::object();
  EXPECT_EQ(dialogs.pick_to_save(save), std::nullopt);
  EXPECT_EQ(dialogs.ask_to_save("打开文件前保存确认", "当前文件还没有保存，是否要保存？"), SaveChoice::DontSave);
  // Answers appended while running are read when asked.
  std::ofstream(script, std::ios::app) << "\"Save\"\n\"Reload\"\n";
  EXPECT_EQ(dialogs.ask_to_save("t", "x"), SaveChoice::Save);
  EXPECT_TRUE(dialogs.ask_to_reload("r", "y"));
  EXPECT_EQ(dialogs.ask_to_save("t", "x"), SaveChoice::Cancel);  // none left
  EXPECT_FALSE(dialogs.ask_to_reload("r", "y"));
  EXPECT_EQ(dialogs.open_url("https://example.org"), std::nullopt);

  const std::vector<json> lines = lines_of(record);
  // Two open requests, one save, five messages and one address make nine: requests that found no
  // answer are recorded too.
  ASSERT_EQ(lines.size(), 9u);
  // Each request names the script line it took (blank lines not counted); none left, none named.
  EXPECT_EQ(lines[0], json({{"kind", "open"}, {"options", {{"title", "打开"}}}, {"answerLine", 1}}));
  EXPECT_EQ(lines[2], json({{"kind", "save"}, {"options", json::object()}, {"answerLine", 3}}));
  EXPECT_EQ(lines[3], json({{"kind", "message"},
                            {"title", "打开文件前保存确认"},
                            {"text", "当前文件还没有保存，是否要保存？"},
                            {"answerLine", 4}}));
  // The appended lines continue the numbering: "Save" is 5 and "Reload" is 6.
  EXPECT_EQ(lines[5], json({{"kind", "message"}, {"title", "r"}, {"text", "y"}, {"answerLine", 6}}));
  EXPECT_EQ(lines[6], json({{"kind", "message"}, {"title", "t"}, {"text", "x"}}));
  // Opening an address consumes no answer, so its entry has no answerLine.
  EXPECT_EQ(lines[8], json({{"kind", "open_url"}, {"url", "https://example.org"}}));
}

TEST(ScriptedDialogs, ClosingAStoppedPageIsAnsweredReloadDontSaveOrCancel) {
  testing::TempDir dir;
  const fs::path script = dir.path() / "script.jsonl";
  const fs::path record = dir.path() / "record.jsonl";
  testing::write_bytes(script, "\"Reload\"\n\"DontSave\"\n\"Save\"\n");
  ScriptedDialogs dialogs(script, std::make_shared<TestRecord>(record));
  EXPECT_EQ(dialogs.ask_to_close_stopped_page("t", "x"), StoppedPageChoice::Reload);
  EXPECT_EQ(dialogs.ask_to_close_stopped_page("t", "x"), StoppedPageChoice::CloseWithoutSaving);
  // "Save" is not a choice in this dialog, so it counts as Cancel, though it still uses up its
  // line.
  EXPECT_EQ(dialogs.ask_to_close_stopped_page("t", "x"), StoppedPageChoice::Cancel);
  EXPECT_EQ(dialogs.ask_to_close_stopped_page("t", "x"), StoppedPageChoice::Cancel);  // none left
  const std::vector<json> lines = lines_of(record);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], json({{"kind", "message"}, {"title", "t"}, {"text", "x"}, {"answerLine", 1}}));
}

// Traces one script that grows between requests. Its lines end up as 1 "/a.json", 2 "/b.json", 3
// drop, 4 "/c.json", 5 drop, 6 "/d.json", 7 drop, 8 "/e.json".
TEST(ScriptedDialogs, ADropLineDropsTheAnswersNoRequestTookBeforeIt) {
  testing::TempDir dir;
  const fs::path script = dir.path() / "script.jsonl";
  testing::write_bytes(script, "\"/a.json\"\n\"/b.json\"\n");
  const fs::path record = dir.path() / "record.jsonl";
  ScriptedDialogs dialogs(script, std::make_shared<TestRecord>(record));
  const OpenDialogRequest open;
  EXPECT_EQ(dialogs.pick_to_open(open), std::vector<fs::path>{"/a.json"});
  // The temporary stream is closed at the end of the statement, so the line is in the file before
  // the next request reads it.
  std::ofstream(script, std::ios::app) << "{\"dropQueuedAnswers\": true}\n";
  EXPECT_EQ(dialogs.pick_to_open(open), std::vector<fs::path>{});  // "/b.json" was dropped
  std::ofstream(script, std::ios::app) << "\"/c.json\"\n{\"dropQueuedAnswers\": true}\n\"/d.json\"\n";
  EXPECT_EQ(dialogs.pick_to_open(open), std::vector<fs::path>{"/d.json"});
  std::ofstream(script, std::ios::app) << "{\"dropQueuedAnswers\": true}\n\"/e.json\"\n";
  EXPECT_EQ(dialogs.pick_to_open(open), std::vector<fs::path>{"/e.json"});  // nothing was left to drop
  EXPECT_EQ(dialogs.pick_to_open(open), std::vector<fs::path>{});
  // The record names the lines taken, drop lines counted: what no request took can be told.
  std::vector<json> taken;
  // A request without an answer has no answerLine; the default turns that into null so that it
  // keeps its place in the list.
  for (const json& line : lines_of(record)) taken.push_back(line.value("answerLine", json()));
  EXPECT_EQ(taken, (std::vector<json>{1, nullptr, 6, 8, nullptr}));
}

}  // namespace
}  // namespace vorla
