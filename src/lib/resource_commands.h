#pragma once

#include "command_result.h"
#include "host_environment.h"

namespace vorla {

// The readers of the read-only resource files beside the program. Each answers the file's
// JSON value as it stands, or an error text naming the resource or the path.
CommandResult load_default_data(const HostEnvironment& env);
CommandResult load_options(const HostEnvironment& env);
CommandResult load_templates(const HostEnvironment& env);

}  // namespace vorla
