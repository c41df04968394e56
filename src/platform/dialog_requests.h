#pragma once

#include <nlohmann/json.hpp>

#include "native_dialogs.h"

namespace vorla {

// Read the options of plugin:dialog|open and |save. Throw InvalidArgs for a bad option.
OpenDialogRequest read_open_dialog_request(const nlohmann::json& args);
SaveDialogRequest read_save_dialog_request(const nlohmann::json& args);

}  // namespace vorla
