#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "host_environment.h"

namespace vorla {

// Runs the named host command. Returns false, without answering, when the name is none of
// the 17 (the bridge then rejects with "Command <name> not found").
bool dispatch_command(const HostEnvironment& env, std::string_view name, const nlohmann::json& args, Responder respond);

}  // namespace vorla
