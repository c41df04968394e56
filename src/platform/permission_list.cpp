/*
 * Builds the list of plugin commands a page may call and answers whether one is on it.
 * for_app_page() flattens the grant table into a set of plugin and command pairs, and check()
 * turns a lookup in that set into either nothing or a refusal text. Names are matched exactly,
 * with no wildcards, so a command left out of the table is refused.
 */
#include "permission_list.h"

#include <initializer_list>

namespace vorla {

namespace {

// Holds views of string literals, which live as long as the program; allow() makes the owned
// copies.
struct PluginGrant {
  std::string_view plugin;
  std::initializer_list<std::string_view> commands;
};

// The default sets of the core and of the dialog, file-system and URL-opener plugins, plus
// the file system's write commands. Opening a local path (opener.open_path) is not granted.
const std::initializer_list<PluginGrant> kAppPageGrants{
    {"app", {"name", "version", "identifier", "app_show", "app_hide"}},
    {"event", {"emit", "emit_to", "listen", "unlisten"}},
    {"window",
     {"close",      "destroy",         "inner_size",      "outer_size",        "inner_position", "outer_position",
      "title",      "theme",           "scale_factor",    "is_fullscreen",     "is_maximized",   "is_minimized",
      "is_focused", "is_decorated",    "is_resizable",    "is_maximizable",    "is_minimizable", "is_closable",
      "is_visible", "current_monitor", "primary_monitor", "available_monitors"}},
    {"path", {"resolve", "resolve_directory", "normalize", "join", "dirname", "extname", "basename", "is_absolute"}},
    {"dialog", {"ask", "confirm", "message", "open", "save"}},
    {"fs",
     {"copy_file", "create", "exists", "ftruncate", "mkdir", "read_dir", "read_file", "read_text_file",
      "read_text_file_lines", "read_text_file_lines_next", "remove", "rename", "truncate", "write", "write_file",
      "write_text_file"}},
    {"opener", {"open_url", "reveal_item_in_dir"}},
};

}  // namespace

PermissionList PermissionList::for_app_page() {
  PermissionList list;
  for (const PluginGrant& grant : kAppPageGrants) {
    for (std::string_view command : grant.commands) list.allow(grant.plugin, command);
  }
  return list;
}

void PermissionList::allow(std::string_view plugin, std::string_view command) {
  // The set ignores a pair it already has, so granting a command twice is harmless.
  allowed_.emplace(std::string(plugin), std::string(command));
}

bool PermissionList::allows(std::string_view plugin, std::string_view command) const {
  // Plugin and command are compared as two separate strings, so no joined spelling can make one
  // grant pass for another.
  return allowed_.contains(std::pair<std::string, std::string>(plugin, command));
}

std::optional<std::string> PermissionList::check(std::string_view plugin, std::string_view command) const {
  if (allows(plugin, command)) return std::nullopt;
  // For example, plugin "opener" with command "open_path" gives "opener.open_path not allowed by
  // ACL".
  return std::string(plugin) + "." + std::string(command) + " not allowed by ACL";
}

}  // namespace vorla
