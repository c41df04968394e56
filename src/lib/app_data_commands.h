#pragma once

#include <nlohmann/json.hpp>

#include "command_result.h"
#include "host_environment.h"

namespace vorla {

// The four JSON files the host keeps in the application-data folder.
enum class AppDataFile {
  UserConfig,             // user-config.json
  Cache,                  // cache.json
  ConfigSnapshot,         // config-snapshot.json
  DistributionTemplates,  // templates/zombie_distribution_templates.json
};

// Replaces the file with `value` (any JSON), then writes "<what>已保存到: <path>" to
// env.out. Answers null or an error text.
CommandResult save_app_data_file(const HostEnvironment& env, AppDataFile file, const nlohmann::json& value);

// Answers the file's JSON value, as the file's own text (its white space between tokens left out) once it checks as
// JSON; when there is no file, the file's own answer: {} for the user configuration, null for the snapshot, [] for the
// templates, the error "CACHE_NOT_FOUND" for the cache.
CommandResult load_app_data_file(const HostEnvironment& env, AppDataFile file);

}  // namespace vorla
