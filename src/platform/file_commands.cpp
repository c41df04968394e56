#include "file_commands.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "atomic_file.h"
#include "command_args.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace vorla {

namespace {

std::string failure(std::string_view what, const fs::path& path, std::string_view reason) {
  return "failed to " + std::string(what) + " at path: " + path.string() + " with error: " + std::string(reason);
}

}  // namespace

CommandResult read_text_file_command(const FsScope& scope, const json& args) {
  const fs::path path = CommandArgs("read_text_file", args).required_string("path");
  if (auto refusal = scope.check(path)) return CommandResult::error(*refusal);
  if (std::error_code ignored; fs::is_directory(path, ignored)) {
    return CommandResult::error(failure("read file", path, std::strerror(EISDIR)));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return CommandResult::error(failure("open file", path, std::strerror(errno)));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return CommandResult::error(failure("read file", path, std::strerror(errno)));
  return CommandResult::ok(std::move(text));
}

CommandResult write_text_file_command(const FsScope& scope, const json& args) {
  const CommandArgs reader("write_text_file", args);
  const fs::path path = reader.required_string("path");
  const std::string contents = reader.required_string("contents");
  if (auto refusal = scope.check(path)) return CommandResult::error(*refusal);
  if (auto error = write_file_atomically(path, contents)) {
    return CommandResult::error(failure("write file", path, *error));
  }
  return CommandResult::ok();
}

CommandResult read_dir_command(const FsScope& scope, const json& args) {
  const fs::path path = CommandArgs("read_dir", args).required_string("path");
  if (auto refusal = scope.check(path)) return CommandResult::error(*refusal);
  std::error_code error;
  fs::directory_iterator entries(path, error);
  if (error) return CommandResult::error(failure("read directory", path, error.message()));
  json listing = json::array();
  for (const fs::directory_entry& entry : entries) {
    const fs::file_status status = entry.symlink_status(error);
    listing.push_back({{"name", entry.path().filename().string()},
                       {"isFile", fs::is_regular_file(status)},
                       {"isDirectory", fs::is_directory(status)},
                       {"isSymlink", fs::is_symlink(status)}});
  }
  return CommandResult::ok(std::move(listing));
}

CommandResult join_paths_command(const json& args) {
  const CommandArgs reader("join", args);
  const json paths = reader.required_any("paths");
  if (!paths.is_array()) {
    throw invalid_type_error("join", "paths", paths, "a sequence");
  }
  fs::path joined;
  for (const json& part : paths) {
    if (!part.is_string()) {
      throw invalid_type_error("join", "paths", part, "a string");
    }
    if (!part.get_ref<const std::string&>().empty()) joined /= part.get<std::string>();
  }
  return CommandResult::ok(joined.string());
}

}  // namespace vorla
