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

}  // namespace
}  // namespace vorla
