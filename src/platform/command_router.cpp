#include "command_router.h"

#include <string>

#include "dispatcher.h"

namespace vorla {

namespace {
constexpr std::string_view kPluginPrefix = "plugin:";

CommandResult not_found(std::string_view name) {
  return CommandResult::error("Command " + std::string(name) + " not found");
}
}  // namespace

CommandRouter::CommandRouter(HostEnvironment environment, PluginCommands& plugins)
    : environment_(std::move(environment)), plugins_(plugins) {}

void CommandRouter::route(std::string_view name, const nlohmann::json& args, const WindowControl& window,
                          const Responder& respond) {
  if (name.starts_with(kPluginPrefix)) {
    const std::string_view qualified = name.substr(kPluginPrefix.size());
    const auto bar = qualified.find('|');
    if (bar == std::string_view::npos) return respond(not_found(name));
    return respond(plugins_.run(qualified.substr(0, bar), qualified.substr(bar + 1), args, window));
  }
  if (!dispatch_command(environment_, name, args, respond)) respond(not_found(name));
}

}  // namespace vorla
