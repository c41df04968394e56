#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "host_environment.h"
#include "plugin_commands.h"

namespace vorla {

// Sends one call of the page to the plugin commands ("plugin:<plugin>|<command>") or to the
// host commands; an unknown name is rejected with "Command <name> not found".
class CommandRouter {
 public:
  CommandRouter(HostEnvironment environment, PluginCommands& plugins);

  // `respond` is called exactly once, possibly later and from another thread. Commands that
  // need no main thread (needs_main_thread) may be routed from a worker thread.
  void route(std::string_view name, nlohmann::json args, const WindowControl& window, const Responder& respond);

  // Whether the command shows a dialog or a message box, hands something to the desktop,
  // touches the window or starts a request of the relay: those run on the main thread.
  static bool needs_main_thread(std::string_view name);

  PluginCommands& plugins() { return plugins_; }

 private:
  HostEnvironment environment_;
  PluginCommands& plugins_;
};

}  // namespace vorla
