#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "command_result.h"

namespace vorla {

// One call posted by the page's window.hostBridge.invoke.
struct BridgeCall {
  std::string name;
  nlohmann::json args;
};

// A random per-run secret: only the script the host injects into its own top frame knows
// it, so frames of other origins that reach the message handler are not answered.
std::string make_bridge_token();

// The script injected at document start into the top frame: defines window.hostBridge.
std::string bridge_script(std::string_view token);

// The call a message carries; nullopt when it lacks the token or is malformed.
std::optional<BridgeCall> read_bridge_call(const nlohmann::json& message, std::string_view token);

// The reply the page's script unwraps: {"ok":true,"value":…} or {"ok":false,"error":"…"}.
// Bytes that are not UTF-8 (a file read as text) become U+FFFD instead of failing the answer.
std::string reply_envelope(const CommandResult& result);

}  // namespace vorla
