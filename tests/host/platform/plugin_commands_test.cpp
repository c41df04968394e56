/*
 * Drives the plugin commands as a page would, by plugin name, command name and JSON arguments,
 * against real files in a temporary folder and fake dialogs. A call has to pass the permission
 * list, then have its arguments and paths accepted. The file scope starts with the direct entries
 * of one folder and grows through dialog picks and drops, so the order of calls within a test
 * matters. Dialog answers are queued before the call that uses them, while window commands end in
 * counters held by the fixture.
 */
#include "plugin_commands.h"

#include <gtest/gtest.h>

#include "fake_dialogs.h"
#include "host_test_support.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace vorla {
namespace {

using testing::FakeDialogs;
using testing::read_bytes;
using testing::TempDir;
using testing::write_bytes;

class PluginCommandsTest : public ::testing::Test {
 protected:
  // Writes the files first, then builds the scope and moves it into the plugins. Only the direct
  // entries of documents are allowed at the start; sub/deep.json and all of elsewhere lie outside,
  // which gives the tests something to be refused.
  PluginCommandsTest() {
    write_bytes(documents / "level.json", "{\"LevelName\":\"一\"}");
    write_bytes(documents / "sub/deep.json", "{}");
    write_bytes(elsewhere / "picked.json", "{\"picked\":true}");
    write_bytes(elsewhere / "folder/one.json", "1");
    write_bytes(elsewhere / "folder/inner/two.json", "2");
    FsScope scope;
    scope.allow(documents, FsScope::Reach::DirectEntries);
    plugins.emplace(PermissionList::for_app_page(), std::move(scope), dialogs);
  }

  // Arguments default to an empty object, so a test that leaves them out exercises the missing key
  // path and not a null value.
  CommandResult run(std::string_view plugin, std::string_view command, const json& args = json::object()) {
    return plugins->run(plugin, command, args, window);
  }
  // Wraps a success in "<ok ...>" so that a call which should have failed shows its value in the
  // comparison and cannot equal an expected error text.
  static std::string text_of(const CommandResult& result) {
    return result.is_ok() ? "<ok " + result.value().dump() + ">" : result.error_text();
  }

  TempDir dir;
  // Resolves symlinks in the temporary path once. The two folders below are built from it, so the
  // members must stay in this order.
  fs::path root = fs::canonical(dir.path());
  fs::path documents = root / "Documents";
  fs::path elsewhere = root / "elsewhere";
  // The plugins see answers queued after they were built, so they work on this very object; it is
  // declared before them and therefore destroyed after them.
  FakeDialogs dialogs;
  std::optional<PluginCommands> plugins;
  int close_requests = 0;
  int destroys = 0;
  WindowControl window{[this] { ++close_requests; }, [this] { ++destroys; }};
};

TEST_F(PluginCommandsTest, ThePermissionListComesFirst) {
  EXPECT_EQ(text_of(run("opener", "open_path", {{"path", "/"}})), "opener.open_path not allowed by ACL");
  EXPECT_EQ(text_of(run("shell", "execute")), "shell.execute not allowed by ACL");
  // This pair gets past the list and fails at the command lookup, which is why the text differs
  // from the two refusals above.
  EXPECT_EQ(text_of(run("fs", "exists", {{"path", "/"}})), "Command plugin:fs|exists not found");
}

TEST_F(PluginCommandsTest, ReadsAndWritesInsideTheScopeOnly) {
  EXPECT_EQ(run("fs", "read_text_file", {{"path", (documents / "level.json").string()}}).value(),
            "{\"LevelName\":\"一\"}");
  const fs::path outside = elsewhere / "picked.json";
  EXPECT_EQ(text_of(run("fs", "read_text_file", {{"path", outside.string()}})), "forbidden path: " + outside.string());
  // The path begins with documents but leads to elsewhere/picked.json, so comparing leading text
  // alone would let it through. The error repeats the path as it was given, with the ".." still in
  // it.
  const fs::path climbing = documents / ".." / "elsewhere" / "picked.json";
  EXPECT_EQ(text_of(run("fs", "read_text_file", {{"path", climbing.string()}})),
            "forbidden path: " + climbing.string());

  EXPECT_TRUE(run("fs", "write_text_file", {{"path", (documents / "new.json").string()}, {"contents", "中"}}).is_ok());
  EXPECT_EQ(read_bytes(documents / "new.json"), "中");
  // The folder sub exists, so the write fails because of the scope, which reaches one level down.
  // The next check makes sure that no file was created before the refusal.
  EXPECT_FALSE(run("fs", "write_text_file", {{"path", (documents / "sub/x.json").string()}, {"contents", ""}}).is_ok());
  EXPECT_FALSE(fs::exists(documents / "sub/x.json"));
}

TEST_F(PluginCommandsTest, ArgumentsAreChecked) {
  EXPECT_EQ(text_of(run("fs", "read_text_file")),
            "invalid args `path` for command `read_text_file`: command read_text_file missing required key path");
  EXPECT_EQ(text_of(run("fs", "write_text_file", {{"path", (documents / "a").string()}})),
            "invalid args `contents` for command `write_text_file`: command write_text_file missing required key "
            "contents");
  // An argument of the wrong type is an error of its own: "yes" is neither converted to true nor
  // ignored.
  EXPECT_EQ(text_of(run("dialog", "open", {{"multiple", "yes"}})),
            "invalid args `multiple` for command `open`: invalid type: string \"yes\", expected a boolean");
}

TEST_F(PluginCommandsTest, ReadDirListsDirectEntries) {
  // The link points to a regular file, yet its entry must say isSymlink and not isFile: the
  // listing describes the link, not its target.
  fs::create_symlink(documents / "level.json", documents / "link.json");
  const json listing = run("fs", "read_dir", {{"path", documents.string()}}).value();
  // Keyed by name so that the checks do not depend on the order in which the folder is listed.
  std::map<std::string, json> by_name;
  for (const json& entry : listing) by_name[entry["name"]] = entry;
  // The three are level.json, sub and link.json; sub/deep.json is missing because the listing does
  // not descend.
  ASSERT_EQ(by_name.size(), 3u);
  EXPECT_EQ(by_name["level.json"],
            json({{"name", "level.json"}, {"isFile", true}, {"isDirectory", false}, {"isSymlink", false}}));
  EXPECT_EQ(by_name["sub"]["isDirectory"], true);
  EXPECT_EQ(by_name["link.json"]["isSymlink"], true);
  EXPECT_EQ(by_name["link.json"]["isFile"], false);
}

TEST_F(PluginCommandsTest, PicksWidenTheScopeBeforeThePageGetsThem) {
  const fs::path picked = elsewhere / "picked.json";
  dialogs.open_answers.push_back({picked});
  const json options = {{"title", "打开"}, {"filters", {{{"name", "JSON Files"}, {"extensions", {"json"}}}}}};
  EXPECT_EQ(run("dialog", "open", options).value(), picked.string());
  // The dialog receives the page's options unchanged, including keys the command itself might not
  // use.
  EXPECT_EQ(dialogs.asked.back(), "open " + options.dump());
  EXPECT_TRUE(run("fs", "read_text_file", {{"path", picked.string()}}).is_ok());
  // Picking a file opens that file alone, not the folder around it.
  EXPECT_FALSE(run("fs", "read_dir", {{"path", elsewhere.string()}}).is_ok());

  dialogs.open_answers.push_back({elsewhere / "folder"});
  EXPECT_EQ(run("dialog", "open", {{"directory", true}}).value(), (elsewhere / "folder").string());
  EXPECT_TRUE(run("fs", "read_text_file", {{"path", (elsewhere / "folder/one.json").string()}}).is_ok());
  EXPECT_FALSE(run("fs", "read_text_file", {{"path", (elsewhere / "folder/inner/two.json").string()}}).is_ok());

  // The fixture does not write this file, so the grant from a save dialog has to work for a path
  // that is yet to be created.
  const fs::path saved = elsewhere / "saved.json";
  dialogs.save_answers.push_back(saved);
  EXPECT_EQ(run("dialog", "save", {{"defaultPath", "a.json"}}).value(), saved.string());
  EXPECT_TRUE(run("fs", "write_text_file", {{"path", saved.string()}, {"contents", "{}"}}).is_ok());
}

TEST_F(PluginCommandsTest, CancelledAndMultiplePicks) {
  // With no answer queued the fake behaves like a cancelled dialog, and the page gets JSON null,
  // not an error.
  EXPECT_EQ(run("dialog", "open").value(), nullptr);
  EXPECT_EQ(run("dialog", "save").value(), nullptr);
  dialogs.open_answers.push_back({elsewhere / "picked.json", documents / "level.json"});
  // With multiple set the result is an array of paths in the order picked; without it a single
  // pick is a plain string.
  EXPECT_EQ(run("dialog", "open", {{"multiple", true}}).value(),
            json({(elsewhere / "picked.json").string(), (documents / "level.json").string()}));
}

TEST_F(PluginCommandsTest, DroppedFoldersOpenEverythingBelowThem) {
  // A dropped folder reaches further than a picked one: inner/two.json, refused after a pick, is
  // readable here.
  plugins->allow_dropped(elsewhere / "folder");
  EXPECT_TRUE(run("fs", "read_text_file", {{"path", (elsewhere / "folder/inner/two.json").string()}}).is_ok());
  EXPECT_FALSE(run("fs", "read_text_file", {{"path", (elsewhere / "picked.json").string()}}).is_ok());
  plugins->allow_dropped(elsewhere / "picked.json");
  EXPECT_TRUE(run("fs", "read_text_file", {{"path", (elsewhere / "picked.json").string()}}).is_ok());
}

TEST_F(PluginCommandsTest, OpenerAndPathAndWindow) {
  EXPECT_EQ(text_of(run("opener", "open_url", {{"url", "file:///etc/passwd"}})),
            "Not allowed to open url file:///etc/passwd");
  EXPECT_TRUE(run("opener", "open_url", {{"url", "https://example.org/x"}}).is_ok());
  // Only the parsed and serialised form reaches the system, never the raw text.
  EXPECT_TRUE(run("opener", "open_url", {{"url", "https://example.org/a\nb c"}}).is_ok());
  // The scheme is allowed, but without a host the address does not parse, so it is refused with
  // the same text as a forbidden scheme.
  EXPECT_EQ(text_of(run("opener", "open_url", {{"url", "http://"}})), "Not allowed to open url http://");
  // Exactly two entries: the refused addresses never reached the system side. In the second the
  // newline is removed and the space becomes %20.
  EXPECT_EQ(dialogs.opened_urls, (std::vector<std::string>{"https://example.org/x", "https://example.org/ab%20c"}));

  // The empty segment adds no extra slash.
  EXPECT_EQ(run("path", "join", {{"paths", {"/a/b", "c", "", "d.json"}}}).value(), "/a/b/c/d.json");

  EXPECT_TRUE(run("window", "close").is_ok());
  EXPECT_TRUE(run("window", "destroy").is_ok());
  EXPECT_EQ(close_requests, 1);
  EXPECT_EQ(destroys, 1);
}

}  // namespace
}  // namespace vorla
