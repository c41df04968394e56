#include "bridge_protocol.h"

#include <random>

namespace vorla {

namespace {

// Posts {token, cmd, args}; the host answers a JSON text of {ok, value | error}. A rejection
// carries the error text itself, a plain string.
constexpr std::string_view kScriptTemplate = R"JS((() => {
  const token = "@TOKEN@";
  const handler = window.webkit.messageHandlers.host;
  const post = handler.postMessage.bind(handler);
  const bridge = {
    invoke(cmd, args) {
      const call = { token, cmd: String(cmd), args: args === undefined ? {} : args };
      return post(call).then((text) => {
        const reply = JSON.parse(text);
        if (reply.ok) return reply.value;
        throw reply.error;
      });
    },
    closeRequestedListener: null,
  };
  Object.defineProperty(window, "hostBridge", { value: bridge, enumerable: false, configurable: false, writable: false });
})();
)JS";

}  // namespace

std::string make_bridge_token() {
  std::random_device entropy;
  std::uniform_int_distribution<int> nibble(0, 15);
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string token(32, '0');
  for (char& digit : token) digit = kHex[static_cast<std::size_t>(nibble(entropy))];
  return token;
}

std::string bridge_script(std::string_view token) {
  std::string script(kScriptTemplate);
  script.replace(script.find("@TOKEN@"), 7, token);
  return script;
}

std::optional<BridgeCall> read_bridge_call(const nlohmann::json& message, std::string_view token) {
  if (!message.is_object()) return std::nullopt;
  const auto sent_token = message.find("token");
  const auto name = message.find("cmd");
  if (sent_token == message.end() || !sent_token->is_string() || *sent_token != token) return std::nullopt;
  if (name == message.end() || !name->is_string()) return std::nullopt;
  const auto args = message.find("args");
  return BridgeCall{name->get<std::string>(), args == message.end() ? nlohmann::json::object() : *args};
}

std::string reply_envelope(const CommandResult& result) {
  nlohmann::json reply = result.is_ok() ? nlohmann::json{{"ok", true}, {"value", result.value()}}
                                        : nlohmann::json{{"ok", false}, {"error", result.error_text()}};
  return reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace vorla
