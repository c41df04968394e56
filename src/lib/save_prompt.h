#pragma once

#include <string>

#include "command_result.h"
#include "host_environment.h"

namespace vorla {

// Asks, through env.save_prompt, whether to save before `action`; answers "Save",
// "DontSave" or "Cancel". Never fails.
CommandResult show_save_confirm_dialog(const HostEnvironment& env, const std::string& action);

}  // namespace vorla
