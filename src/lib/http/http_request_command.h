#pragma once

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "command_result.h"
#include "http_options.h"
#include "relay_loop.h"

namespace vorla {

// The host command http_request: reads `url`, `method`, `headers` and `body`, sends the
// request on the program's relay loop and answers with the response body as text, or with
// one error text. Returns at once; `done` gets the answer once, from the loop's thread when
// the request was sent. Its time limit counts from now.
void start_http_request(const nlohmann::json& args, std::function<void(CommandResult)> done);

// The same with chosen limits, extra trusted authorities or proxies, on a chosen loop.
void start_http_request(const nlohmann::json& args, const http::HttpOptions& options, http::RelayLoop& loop,
                        std::function<void(CommandResult)> done);

// Runs the command on the program's relay loop and waits for its answer (for tests).
CommandResult http_request_command(const nlohmann::json& args, const http::HttpOptions& options);

}  // namespace vorla
