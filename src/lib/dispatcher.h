#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "host_environment.h"

namespace vorla {

// Runs the named host command. Returns false, without answering, when the name is none of
// the 17 (the bridge then rejects with "Command <name> not found").
// The arguments are taken: a large one (a level, the templates) is never copied.
bool dispatch_command(const HostEnvironment& env, std::string_view name, nlohmann::json args, Responder respond);

}  // namespace vorla
