#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "command_result.h"

namespace vorla {

// The answer of the save prompt's message box.
enum class SaveChoice { Save, DontSave, Cancel };

// What the command bodies need of the platform. The dispatcher itself keeps no state.
struct HostEnvironment {
  std::filesystem::path resource_dir;  // the folder of the executable
  // $XDG_DATA_HOME/com.lumet.vorla-level-builder, from app_data_dir_from_environment()
  // (app_paths.h); left empty when that found none, so the data commands report it.
  std::filesystem::path app_data_dir;
  std::ostream* out = nullptr;  // standard output, for the "…已保存到: …" lines
  // Shows the blocking Yes/No/Cancel warning box; title and text as the prompt builds them.
  std::function<SaveChoice(const std::string& title, const std::string& text)> save_prompt;
  // The body of http_request; runs on a worker thread, reads its own arguments.
  std::function<CommandResult(const nlohmann::json& args)> http_request;
};

// How many http_request calls run at once; the others wait their turn.
inline constexpr std::size_t kMaxConcurrentHttpRequests = 8;

// Answers one call exactly once. For http_request it is called from a worker thread:
// the platform marshals it to the main loop.
using Responder = std::function<void(CommandResult)>;

// Runs the named host command. Returns false, without answering, when the name is none of
// the 17 (the bridge then rejects with "Command <name> not found").
bool dispatch_command(const HostEnvironment& env, std::string_view name, const nlohmann::json& args, Responder respond);

}  // namespace vorla
