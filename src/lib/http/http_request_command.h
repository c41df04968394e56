#pragma once

#include <nlohmann/json.hpp>

#include "command_result.h"
#include "http_options.h"

namespace vorla {

// The host command http_request: reads `url`, `method`, `headers` and `body`, sends the
// request and answers with the response body as text, or with one error text. Safe to run
// on any number of threads at once; nothing is shared between calls.
CommandResult http_request_command(const nlohmann::json& args);

// The same with chosen limits, extra trusted authorities or proxies (for tests).
CommandResult http_request_command(const nlohmann::json& args, const http::HttpOptions& options);

}  // namespace vorla
