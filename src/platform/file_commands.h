#pragma once

#include <nlohmann/json.hpp>

#include "command_result.h"
#include "fs_scope.h"

namespace vorla {

// The file-system and path commands the page calls. Every path passes the scope first.
CommandResult read_text_file_command(const FsScope& scope, const nlohmann::json& args);
// Writes through a temporary file beside the target, so a failed write leaves the old file.
// With `readSha256` (the lowercase hex SHA-256 of the bytes the caller read) it writes only
// while the file still holds those bytes, and otherwise fails with "读取后文件已被更改，未写入".
CommandResult write_text_file_command(const FsScope& scope, const nlohmann::json& args);
// [{name, isFile, isDirectory, isSymlink}]; links are reported as links, not followed.
CommandResult read_dir_command(const FsScope& scope, const nlohmann::json& args);
CommandResult join_paths_command(const nlohmann::json& args);

}  // namespace vorla
