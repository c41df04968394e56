#pragma once

#include <string>

#include "command_result.h"
#include "host_environment.h"

namespace vorla {

// Replaces the file at `file_path` (relative to the working folder when relative; its
// folder must exist) with `content`, then writes "文件保存成功: <path>" to env.out.
// Answers null or "保存文件失败: <why> (路径: <path>)".
CommandResult save_file_to_path(const HostEnvironment& env, const std::string& file_path, const std::string& content);

}  // namespace vorla
