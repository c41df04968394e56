#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string_view>

#include "command_result.h"
#include "fs_scope.h"
#include "native_dialogs.h"
#include "permission_list.h"

namespace vorla {

// What the window plugin may do to the window that called it.
struct WindowControl {
  std::function<void()> request_close;  // asks the page, as when the user closes the window
  std::function<void()> destroy;        // closes it without asking
};

// The plugin commands "plugin:<plugin>|<command>": permission list first, then the command.
// Picks in the dialogs widen the file-system scope before the page sees the path. The file
// commands may run on a worker thread while a drop on the window widens the scope.
class PluginCommands {
 public:
  PluginCommands(PermissionList permissions, FsScope scope, NativeDialogs& dialogs);

  // Widening by files or folders dropped on the window: a folder with everything below it.
  void allow_dropped(const std::filesystem::path& path);

  CommandResult run(std::string_view plugin, std::string_view command, const nlohmann::json& args,
                    const WindowControl& window);

 private:
  CommandResult pick_to_open(const nlohmann::json& args);
  CommandResult pick_to_save(const nlohmann::json& args);
  CommandResult open_url(const nlohmann::json& args);
  void allow(const std::filesystem::path& path, FsScope::Reach reach);
  FsScope scope() const;

  PermissionList permissions_;
  mutable std::mutex scope_mutex_;
  FsScope scope_;
  NativeDialogs& dialogs_;
};

}  // namespace vorla
