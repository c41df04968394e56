/*
 * Turns a command name and its JSON arguments into one answer. Names other than http_request are
 * looked up in a fixed table, whose entries take their arguments through CommandArgs and return a
 * CommandResult that reaches the responder before dispatch_command returns. http_request is handed
 * to the environment's function along with the responder, so its answer may come later and from
 * another thread. On both paths an exception derived from std::exception becomes an error answer.
 */
#include "dispatcher.h"

#include <algorithm>
#include <array>
#include <exception>
#include <utility>

#include "app_data_commands.h"
#include "command_args.h"
#include "resource_commands.h"
#include "save_file_command.h"
#include "save_prompt.h"

namespace vorla {

namespace {

using json = nlohmann::json;

// A synchronous command: reads its arguments first, in declared order, then runs its body.
struct SyncCommand {
  std::string_view name;
  // A plain function pointer, so the table's lambdas must capture nothing.
  CommandResult (*run)(const HostEnvironment& env, const CommandArgs& args);
};

// A null argument counts as present and is passed on for saving; a missing key throws before
// save_app_data_file is called.
CommandResult save_data(const HostEnvironment& env, const CommandArgs& args, std::string_view key, AppDataFile file) {
  return save_app_data_file(env, file, args.required_any(key));
}

// Keep the size equal to the number of entries: one too many fails to compile, but one too few
// leaves an entry with an empty name and a null run, which an empty command name would match.
const std::array<SyncCommand, 16> kSyncCommands = {{
    {"greet",
     [](const HostEnvironment&, const CommandArgs& args) {
       const std::string name = args.required_string("name");
       return CommandResult::ok("Hello, " + name + "! Welcome to the Vorla level builder.");
     }},
    {"get_platform", [](const HostEnvironment&, const CommandArgs&) { return CommandResult::ok("windows"); }},
    {"load_default_data", [](const HostEnvironment& env, const CommandArgs&) { return load_default_data(env); }},
    {"load_default_config", [](const HostEnvironment& env, const CommandArgs&) { return load_default_data(env); }},
    {"load_options", [](const HostEnvironment& env, const CommandArgs&) { return load_options(env); }},
    {"load_templates", [](const HostEnvironment& env, const CommandArgs&) { return load_templates(env); }},
    {"save_file_to_path",
     [](const HostEnvironment& env, const CommandArgs& args) {
       // Separate locals fix the reading order. C++ leaves the evaluation order of function
       // arguments open, so reading both inside the call could report a bad content before a bad
       // filePath.
       const std::string file_path = args.required_path("filePath");
       const std::string content = args.required_string("content");
       return save_file_to_path(env, file_path, content);
     }},
    {"show_save_confirm_dialog",
     [](const HostEnvironment& env, const CommandArgs& args) {
       const std::string action = args.required_string("action");
       return show_save_confirm_dialog(env, action);
     }},
    {"save_zombie_distribution_templates",
     [](const HostEnvironment& env, const CommandArgs& args) {
       return save_data(env, args, "templates", AppDataFile::DistributionTemplates);
     }},
    {"load_zombie_distribution_templates",
     [](const HostEnvironment& env, const CommandArgs&) {
       return load_app_data_file(env, AppDataFile::DistributionTemplates);
     }},
    {"save_user_config",
     [](const HostEnvironment& env, const CommandArgs& args) {
       return save_data(env, args, "config", AppDataFile::UserConfig);
     }},
    {"load_user_config",
     [](const HostEnvironment& env, const CommandArgs&) { return load_app_data_file(env, AppDataFile::UserConfig); }},
    {"save_cache_data", [](const HostEnvironment& env,
                           const CommandArgs& args) { return save_data(env, args, "data", AppDataFile::Cache); }},
    {"load_cache_data",
     [](const HostEnvironment& env, const CommandArgs&) { return load_app_data_file(env, AppDataFile::Cache); }},
    {"save_config_snapshot",
     [](const HostEnvironment& env, const CommandArgs& args) {
       return save_data(env, args, "snapshot", AppDataFile::ConfigSnapshot);
     }},
    {"load_config_snapshot", [](const HostEnvironment& env,
                                const CommandArgs&) { return load_app_data_file(env, AppDataFile::ConfigSnapshot); }},
}};

constexpr std::string_view kHttpRequest = "http_request";
constexpr std::string_view kHttpFailurePrefix = "HTTP请求失败: ";

CommandResult run_sync(const SyncCommand& command, const HostEnvironment& env, json args) {
  try {
    // The temporary CommandArgs lives until run returns, which keeps the reference from
    // required_any valid throughout the command body.
    return command.run(env, CommandArgs(std::string(command.name), std::move(args)));
  } catch (const std::exception& error) {  // InvalidArgs: its text is the whole answer
    return CommandResult::error(error.what());
  }
}

// Whatever escapes the start of the request becomes this call's answer; the process and
// the other requests go on.
void start_http_request(const HostEnvironment& env, const json& args, const Responder& respond) {
  try {
    if (!env.http_request)
      return respond(CommandResult::error(std::string(kHttpFailurePrefix) + "no HTTP client is available"));
    // respond is copied into the by-value parameter, so the handlers below can still use it. They
    // cover only what is thrown before this call returns.
    env.http_request(args, respond);
  } catch (const InvalidArgs& error) {
    // Must stay ahead of the std::exception handler: InvalidArgs derives from it and would
    // otherwise get the failure prefix.
    respond(CommandResult::error(error.what()));
  } catch (const std::exception& error) {
    respond(CommandResult::error(std::string(kHttpFailurePrefix) + error.what()));
  } catch (...) {
    respond(CommandResult::error(std::string(kHttpFailurePrefix) + "unknown error"));
  }
}

}  // namespace

bool dispatch_command(const HostEnvironment& env, std::string_view name, nlohmann::json args, Responder respond) {
  if (name == kHttpRequest) {
    start_http_request(env, args, respond);
    return true;
  }
  // Compares whole names, case included.
  const auto command = std::ranges::find(kSyncCommands, name, &SyncCommand::name);
  if (command == kSyncCommands.end()) return false;
  respond(run_sync(*command, env, std::move(args)));
  return true;
}

}  // namespace vorla
