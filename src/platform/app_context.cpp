/*
 * Assembles the start-up context, testing the embedded start page first so that an unusable build
 * stops before any folder is looked up. The documents folder is then admitted to the file scope.
 * Failing to find the executable throws, while a missing app data folder only leaves an empty
 * path.
 */
#include "app_context.h"

#include <glib.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "app_paths.h"
#include "documents_folder.h"

namespace fs = std::filesystem;

namespace vorla {

namespace {

fs::path executable_folder() {
  std::error_code error;
  // The link names the running binary whatever the working directory: /opt/app/bin/editor yields
  // /opt/app/bin.
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) throw std::runtime_error("the program's own folder is unknown: " + error.message());
  return executable.parent_path();
}

}  // namespace

// $XDG_DOCUMENTS_DIR when the environment names it, else the user-dirs configuration.
fs::path documents_folder() {
  std::optional<fs::path> configured;
  // An empty variable counts as unset, so the user-dirs lookup still runs.
  if (const char* from_environment = std::getenv("XDG_DOCUMENTS_DIR"); from_environment && *from_environment) {
    configured = from_environment;
  } else if (const char* from_user_dirs = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) {
    configured = from_user_dirs;
  }
  return choose_documents_folder(configured, g_get_home_dir());
}

AppContext build_app_context() {
  AssetServer assets(embedded_files());
  if (!assets.has_start_page()) throw std::runtime_error("the embedded front-end has no index.html");
  FsScope scope;
  scope.allow(documents_folder(), FsScope::Reach::DirectEntries);
  return AppContext{std::move(assets), PermissionList::for_app_page(), std::move(scope), executable_folder(),
                    app_data_dir_from_environment().value_or(fs::path())};
}

}  // namespace vorla
