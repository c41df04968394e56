#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "command_result.h"

namespace vorla {

// Answers one call exactly once. For http_request it is called from the relay's thread:
// the platform marshals it to the main loop.
using Responder = std::function<void(CommandResult)>;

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
  // The body of http_request: reads its own arguments, returns at once and answers later,
  // maybe from another thread.
  std::function<void(const nlohmann::json& args, Responder respond)> http_request;
};

}  // namespace vorla
