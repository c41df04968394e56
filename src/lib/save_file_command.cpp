/*
 * Writes the caller's text by atomic replacement and reports the path; the success line is skipped
 * when no output stream is set.
 */
#include "save_file_command.h"

#include <ostream>

#include "atomic_file.h"

namespace vorla {

CommandResult save_file_to_path(const HostEnvironment& env, const std::string& file_path, const std::string& content) {
  if (auto error = write_file_atomically(file_path, content)) {
    return CommandResult::error("保存文件失败: " + *error + " (路径: " + file_path + ")");
  }
  if (env.out != nullptr) *env.out << "文件保存成功: " << file_path << '\n' << std::flush;
  return CommandResult::ok();
}

}  // namespace vorla
