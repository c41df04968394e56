#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host_environment.h"

namespace vorla {

inline constexpr std::string_view kApplicationIdentifier = "com.lumet.vorla-level-builder";

// Why app_data_dir_for() found no folder; the application-data commands answer it after
// their "获取应用数据目录失败: " prefix when HostEnvironment::app_data_dir is empty.
inline constexpr std::string_view kNoAppDataDirReason = "neither $XDG_DATA_HOME nor $HOME names an absolute folder";

// The application-data folder: $XDG_DATA_HOME when set and absolute, else
// $HOME/.local/share, joined with the application identifier. nullopt when neither gives
// an absolute folder.
std::optional<std::filesystem::path> app_data_dir_for(std::optional<std::string_view> xdg_data_home,
                                                      std::optional<std::string_view> home);
// The same, read from this process's environment; what the platform fills
// HostEnvironment::app_data_dir with (empty when nullopt).
std::optional<std::filesystem::path> app_data_dir_from_environment();

// A folder that exists now, or the error text that says why it does not.
struct EnsuredFolder {
  std::filesystem::path path;
  std::string error;  // empty on success
};

// The application-data folder, created with its parents when missing.
EnsuredFolder ensure_app_data_dir(const HostEnvironment& env);
// Its "templates" subfolder, created likewise.
EnsuredFolder ensure_templates_dir(const HostEnvironment& env);

}  // namespace vorla
