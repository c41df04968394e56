/*
 * Picks the receiver of a call by the prefix of its name. A plugin command returns its result,
 * which route passes to respond before returning; a host command is given respond itself and
 * answers through it.
 */
#include "command_router.h"

#include <algorithm>
#include <array>
#include <string>

#include "dispatcher.h"

namespace vorla {

namespace {
constexpr std::string_view kPluginPrefix = "plugin:";

// Compared with the whole name, "plugin:" prefix included. A command missing here counts as fit
// for a worker thread, so a new one that opens a dialog or touches the window must be added.
constexpr std::array<std::string_view, 7> kMainThreadCommands = {
    "show_save_confirm_dialog", "http_request",        "plugin:dialog|open",    "plugin:dialog|save",
    "plugin:opener|open_url",   "plugin:window|close", "plugin:window|destroy",
};

CommandResult not_found(std::string_view name) {
  return CommandResult::error("Command " + std::string(name) + " not found");
}
}  // namespace

CommandRouter::CommandRouter(HostEnvironment environment, PluginCommands& plugins)
    : environment_(std::move(environment)), plugins_(plugins) {}

bool CommandRouter::needs_main_thread(std::string_view name) {
  return std::ranges::find(kMainThreadCommands, name) != kMainThreadCommands.end();
}

void CommandRouter::route(std::string_view name, nlohmann::json args, const WindowControl& window,
                          const Responder& respond) {
  if (name.starts_with(kPluginPrefix)) {
    const std::string_view qualified = name.substr(kPluginPrefix.size());
    const auto bar = qualified.find('|');
    if (bar == std::string_view::npos) return respond(not_found(name));
    return respond(plugins_.run(qualified.substr(0, bar), qualified.substr(bar + 1), args, window));
  }
  // False means that no host command has this name; only then is the call answered here, which
  // keeps it to one answer.
  if (!dispatch_command(environment_, name, std::move(args), respond)) respond(not_found(name));
}

}  // namespace vorla
