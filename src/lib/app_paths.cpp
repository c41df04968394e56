/*
 * Works out where the application's data lives and makes sure the folder is there. The choice
 * depends on two optional strings alone, which a thin wrapper reads from the environment; the
 * ensure functions take the folder already stored in HostEnvironment. File system failures come
 * back as text, so callers must check `error` before using `path`.
 */
#include "app_paths.h"

#include <cstdlib>

namespace vorla {

namespace {

std::optional<std::string_view> environment_variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

// Unset, empty and relative values all fail here, so "data" in XDG_DATA_HOME falls through to
// HOME.
bool is_absolute(std::optional<std::string_view> folder) {
  return folder && std::filesystem::path(*folder).is_absolute();
}

// An existing folder is used as it is; one whose metadata cannot be read is created.
EnsuredFolder ensure_folder(const std::filesystem::path& folder, std::string_view create_prefix) {
  std::error_code error;
  const auto status = std::filesystem::status(folder, error);
  // create_directories sets `error` afresh, so a failed status does not outlast a successful
  // creation.
  if (error || !std::filesystem::exists(status)) std::filesystem::create_directories(folder, error);
  if (error) return {folder, std::string(create_prefix) + error.message()};
  return {folder, {}};
}

}  // namespace

std::optional<std::filesystem::path> app_data_dir_for(std::optional<std::string_view> xdg_data_home,
                                                      std::optional<std::string_view> home) {
  if (is_absolute(xdg_data_home)) return std::filesystem::path(*xdg_data_home) / kApplicationIdentifier;
  if (is_absolute(home)) return std::filesystem::path(*home) / ".local/share" / kApplicationIdentifier;
  return std::nullopt;
}

std::optional<std::filesystem::path> app_data_dir_from_environment() {
  return app_data_dir_for(environment_variable("XDG_DATA_HOME"), environment_variable("HOME"));
}

EnsuredFolder ensure_app_data_dir(const HostEnvironment& env) {
  if (env.app_data_dir.empty()) return {{}, "获取应用数据目录失败: " + std::string(kNoAppDataDirReason)};
  return ensure_folder(env.app_data_dir, "创建应用数据目录失败: ");
}

EnsuredFolder ensure_templates_dir(const HostEnvironment& env) {
  if (env.app_data_dir.empty()) return {{}, "获取应用数据目录失败: " + std::string(kNoAppDataDirReason)};
  return ensure_folder(env.app_data_dir / "templates", "创建模板目录失败: ");
}

}  // namespace vorla
