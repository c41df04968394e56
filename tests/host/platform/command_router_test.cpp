#include "command_router.h"

#include <gtest/gtest.h>

#include "fake_dialogs.h"

using nlohmann::json;

namespace vorla {
namespace {

class CommandRouterTest : public ::testing::Test {
 protected:
  std::string answer(std::string_view name, const json& args = json::object()) {
    std::string text = "<no answer>";
    router.route(name, args, window, [&](CommandResult result) {
      text = result.is_ok() ? result.value().dump() : "error: " + result.error_text();
    });
    return text;
  }

  testing::FakeDialogs dialogs;
  PluginCommands plugins{PermissionList::for_app_page(), FsScope(), dialogs};
  CommandRouter router{HostEnvironment{}, plugins};
  WindowControl window{[] {}, [] {}};
};

TEST_F(CommandRouterTest, HostCommandsPluginCommandsAndUnknownNames) {
  EXPECT_EQ(answer("get_platform"), "\"windows\"");
  EXPECT_EQ(answer("path_join"), "error: Command path_join not found");
  EXPECT_EQ(answer("plugin:path|join", {{"paths", {"/a", "b"}}}), "\"/a/b\"");
  EXPECT_EQ(answer("plugin:shell|open"), "error: shell.open not allowed by ACL");
  EXPECT_EQ(answer("plugin:path"), "error: Command plugin:path not found");
}

TEST(CommandRouter, OnlyDialogsTheWindowTheOpenerAndTheRelayNeedTheMainThread) {
  for (const char* name : {"show_save_confirm_dialog", "plugin:dialog|open", "plugin:dialog|save",
                           "plugin:opener|open_url", "plugin:window|close", "plugin:window|destroy", "http_request"}) {
    EXPECT_TRUE(CommandRouter::needs_main_thread(name)) << name;
  }
  for (const char* name : {"save_file_to_path", "save_zombie_distribution_templates", "load_cache_data",
                           "plugin:fs|write_text_file", "plugin:fs|read_text_file", "plugin:path|join", "nonsense"}) {
    EXPECT_FALSE(CommandRouter::needs_main_thread(name)) << name;
  }
}

}  // namespace
}  // namespace vorla
