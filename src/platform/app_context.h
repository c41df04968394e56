#pragma once

#include <filesystem>

#include "asset_server.h"
#include "fs_scope.h"
#include "permission_list.h"

namespace vorla {

// Everything the program knows before its window opens: the embedded files, the permission
// lists with the file-system scope, and the folders the host commands work in.
struct AppContext {
  AssetServer assets;
  PermissionList permissions;
  FsScope file_scope;  // "$DOCUMENT" and its direct entries
  std::filesystem::path resource_dir;
  std::filesystem::path app_data_dir;  // empty when the environment names none
};

// Throws std::runtime_error saying what is missing.
AppContext build_app_context();

// The folder "$DOCUMENT" stands for, from the environment and the user-dirs configuration.
std::filesystem::path documents_folder();

}  // namespace vorla
