/*
 * Runs a plugin command for the page: run() asks the permission list first, then compares
 * "plugin|command" with the commands implemented here and turns exceptions into error results.
 * Dialog picks and dropped paths widen scope_, and file commands work on a copy of it, so a grant
 * reaches the file commands that start after it. scope_mutex_ guards that one member, so scope_
 * must be reached through allow() and scope(). The dialogs are held by reference and must outlive
 * this object.
 */
#include "plugin_commands.h"

#include "command_args.h"
#include "dialog_requests.h"
#include "file_commands.h"
#include "url_scope.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace vorla {

PluginCommands::PluginCommands(PermissionList permissions, FsScope scope, NativeDialogs& dialogs)
    : permissions_(std::move(permissions)), scope_(std::move(scope)), dialogs_(dialogs) {}

void PluginCommands::allow_dropped(const fs::path& path) {
  std::error_code error;
  // With an error_code, is_directory() reports failure instead of throwing: a path that cannot be
  // examined counts as no directory and gets the Entry reach.
  allow(path, fs::is_directory(path, error) ? FsScope::Reach::Everything : FsScope::Reach::Entry);
}

void PluginCommands::allow(const fs::path& path, FsScope::Reach reach) {
  const std::lock_guard lock(scope_mutex_);
  scope_.allow(path, reach);
}

// A copy of the grants: a file command then checks its path without holding the others up.
FsScope PluginCommands::scope() const {
  const std::lock_guard lock(scope_mutex_);
  return scope_;
}

CommandResult PluginCommands::run(std::string_view plugin, std::string_view command, const json& args,
                                  const WindowControl& window) {
  if (auto refusal = permissions_.check(plugin, command)) return CommandResult::error(*refusal);
  try {
    const std::string key = std::string(plugin) + "|" + std::string(command);
    if (key == "dialog|open") return pick_to_open(args);
    if (key == "dialog|save") return pick_to_save(args);
    if (key == "fs|read_text_file") return read_text_file_command(scope(), args);
    if (key == "fs|write_text_file") return write_text_file_command(scope(), args);
    if (key == "fs|read_dir") return read_dir_command(scope(), args);
    if (key == "path|join") return join_paths_command(args);
    if (key == "opener|open_url") return open_url(args);
    // Both callbacks must be set: calling an empty std::function throws, which would answer the
    // page with an error instead of closing the window.
    if (key == "window|close" || key == "window|destroy") {
      (key == "window|close" ? window.request_close : window.destroy)();
      return CommandResult::ok();
    }
  } catch (const std::exception& failure) {  // InvalidArgs: its text is the whole answer
    return CommandResult::error(failure.what());
  }
  // Granted by the lists but not offered by this host: the page never calls these.
  return CommandResult::error("Command plugin:" + std::string(plugin) + "|" + std::string(command) + " not found");
}

CommandResult PluginCommands::pick_to_open(const json& args) {
  const OpenDialogRequest request = read_open_dialog_request(args);
  std::vector<fs::path> picked = dialogs_.pick_to_open(request);
  // Trimmed before the grants below, so that the scope does not widen to paths the page is never
  // told of: three picks with multiple off leave one path granted and returned.
  if (!request.multiple && picked.size() > 1) picked.resize(1);
  const auto reach = request.directory ? FsScope::Reach::DirectEntries : FsScope::Reach::Entry;
  for (const fs::path& path : picked) allow(path, reach);
  // The answer's shape follows the request and not the number of picks: a cancel gives the empty
  // result, a single pick a string, and a multiple pick an array even when it holds one path.
  if (picked.empty()) return CommandResult::ok();
  if (!request.multiple) return CommandResult::ok(picked.front().string());
  json paths = json::array();
  for (const fs::path& path : picked) paths.push_back(path.string());
  return CommandResult::ok(std::move(paths));
}

CommandResult PluginCommands::pick_to_save(const json& args) {
  const std::optional<fs::path> picked = dialogs_.pick_to_save(read_save_dialog_request(args));
  if (!picked) return CommandResult::ok();
  allow(*picked, FsScope::Reach::Entry);
  return CommandResult::ok(picked->string());
}

CommandResult PluginCommands::open_url(const json& args) {
  const std::string url = CommandArgs("open_url", args).required_string("url");
  // The desktop receives the form that openable_url() returned; the page's own text is used just
  // for the refusal.
  const std::optional<std::string> openable = openable_url(url);
  if (!openable) return CommandResult::error(url_refusal(url));
  if (auto failure = dialogs_.open_url(*openable)) return CommandResult::error(*failure);
  return CommandResult::ok();
}

}  // namespace vorla
