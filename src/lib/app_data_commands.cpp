/*
 * Saves and loads the application's JSON files through one table, whose row for an AppDataFile
 * gives the file's name, folder, message prefixes and answer when absent. Saving and loading take
 * the same path: look up the row, make sure its folder exists, join the file name, then hand over
 * to the JSON file helpers. A folder that cannot be had ends either command with that folder's
 * error text before the file is touched.
 */
#include "app_data_commands.h"

#include <array>
#include <ostream>
#include <string_view>

#include "app_paths.h"
#include "json_file.h"
#include "quoted_path.h"

namespace vorla {

namespace {

// The string views point at literals, so a row stays valid for the whole run. when_missing is a
// plain function pointer, so a lambda fits only if it captures nothing.
struct FileRules {
  bool in_templates_dir;
  std::string_view name;
  std::string_view serialise_prefix;
  std::string_view write_prefix;
  std::string_view saved_prefix;
  std::string_view read_prefix;
  std::string_view parse_prefix;
  CommandResult (*when_missing)();
};

// In the order of AppDataFile.
const std::array<FileRules, 4> kFiles = {{
    {.in_templates_dir = false,
     .name = "user-config.json",
     .serialise_prefix = "序列化用户配置失败: ",
     .write_prefix = "保存用户配置文件失败: ",
     .saved_prefix = "用户配置已保存到: ",
     .read_prefix = "读取用户配置文件失败: ",
     .parse_prefix = "解析用户配置文件失败: ",
     .when_missing = [] { return CommandResult::ok(nlohmann::json::object()); }},
    {.in_templates_dir = false,
     .name = "cache.json",
     .serialise_prefix = "序列化缓存数据失败: ",
     .write_prefix = "保存缓存文件失败: ",
     .saved_prefix = "缓存已保存到: ",
     .read_prefix = "读取缓存文件失败: ",
     .parse_prefix = "解析缓存文件失败: ",
     .when_missing = [] { return CommandResult::error("CACHE_NOT_FOUND"); }},
    {.in_templates_dir = false,
     .name = "config-snapshot.json",
     .serialise_prefix = "序列化快照数据失败: ",
     .write_prefix = "保存快照文件失败: ",
     .saved_prefix = "快照已保存到: ",
     .read_prefix = "读取快照文件失败: ",
     .parse_prefix = "解析快照文件失败: ",
     .when_missing = [] { return CommandResult::ok(nullptr); }},
    {.in_templates_dir = true,
     .name = "zombie_distribution_templates.json",
     .serialise_prefix = "序列化模板数据失败: ",
     .write_prefix = "保存模板文件失败: ",
     .saved_prefix = "模板已保存到: ",
     .read_prefix = "读取模板文件失败: ",
     .parse_prefix = "解析模板文件失败: ",
     .when_missing = [] { return CommandResult::ok(nlohmann::json::array()); }},
}};

// The enumerator's number is the index, so AppDataFile and kFiles must change together: Cache is 1
// and picks the cache.json row. A number outside the table makes at() throw instead of reading
// past the end.
const FileRules& rules_of(AppDataFile file) { return kFiles.at(static_cast<std::size_t>(file)); }

// Creates the folder when it is missing, for a load as much as for a save.
EnsuredFolder folder_of(const HostEnvironment& env, const FileRules& rules) {
  return rules.in_templates_dir ? ensure_templates_dir(env) : ensure_app_data_dir(env);
}

}  // namespace

CommandResult save_app_data_file(const HostEnvironment& env, AppDataFile file, const nlohmann::json& value) {
  const FileRules& rules = rules_of(file);
  const EnsuredFolder folder = folder_of(env, rules);
  if (!folder.error.empty()) return CommandResult::error(folder.error);
  const std::filesystem::path path = folder.path / rules.name;
  CommandResult result = write_json_file(path, value, rules.serialise_prefix, rules.write_prefix);
  if (result.is_ok() && env.out != nullptr) *env.out << rules.saved_prefix << quoted_path(path) << '\n' << std::flush;
  return result;
}

CommandResult load_app_data_file(const HostEnvironment& env, AppDataFile file) {
  const FileRules& rules = rules_of(file);
  const EnsuredFolder folder = folder_of(env, rules);
  if (!folder.error.empty()) return CommandResult::error(folder.error);
  const std::filesystem::path path = folder.path / rules.name;
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  // A status that cannot be read counts as missing too, so a file the process may not look up gets
  // the same answer as an absent one.
  if (error || !std::filesystem::exists(status)) return rules.when_missing();
  // The page reads the value; the host only checks the text, which for a long list of
  // templates takes a fraction of building the value and writing it out again.
  return read_json_file_as_text(path, rules.read_prefix, rules.parse_prefix);
}

}  // namespace vorla
