#include "bridge_protocol.h"

#include <random>

#include "command_args.h"
#include "json_text.h"

namespace vorla {

namespace {

// Posts {token, cmd, args}; the host answers a JSON text of {ok, value | error} as the reply's
// error message, which reaches the page as the message of the rejection. A rejection of
// invoke carries the error text itself, a plain string. An argument nested deeper than the
// host holds is refused here, before posting: the web process does not survive posting one
// that is nested tens of thousands deep. An argument array stands for itself as the one
// argument `args`. The depth is measured without recursion, each object once.
constexpr std::string_view kScriptTemplate = R"JS((() => {
  const token = "@TOKEN@";
  const maxDepth = @MAX_DEPTH@;
  const handler = window.webkit.messageHandlers.host;
  const post = handler.postMessage.bind(handler);
  const tooDeep = (value) => {
    const seen = new Set();
    const waiting = [[value, 1]];
    while (waiting.length > 0) {
      const [item, depth] = waiting.pop();
      if (item === null || typeof item !== "object" || seen.has(item)) continue;
      if (depth > maxDepth) return true;
      seen.add(item);
      for (const key of Object.keys(item)) waiting.push([item[key], depth + 1]);
    }
    return false;
  };
  const commandLabel = (cmd) => (cmd.startsWith("plugin:") && cmd.includes("|") ? cmd.slice(cmd.indexOf("|") + 1) : cmd);
  const bridge = {
    invoke(cmd, args) {
      const call = { token, cmd: String(cmd), args: args === undefined ? {} : args };
      const members = Array.isArray(call.args) ? { args: call.args }
        : call.args !== null && typeof call.args === "object" ? call.args : {};
      for (const key of Object.keys(members)) {
        if (tooDeep(members[key])) {
          return Promise.reject(
            `invalid args \`${key}\` for command \`${commandLabel(call.cmd)}\`: nesting deeper than ${maxDepth} levels`);
        }
      }
      return post(call).then(() => {
        throw "the host gave no answer";
      }, (failure) => {
        let reply;
        try {
          reply = JSON.parse(failure.message);
        } catch {
          throw String(failure);
        }
        if (reply.ok) return reply.value;
        throw reply.error;
      });
    },
    closeRequestedListener: null,
  };
  Object.defineProperty(window, "hostBridge", { value: bridge, enumerable: false, configurable: false, writable: false });
})();
)JS";

// The name a command's argument errors give it: a plugin command goes by its own name.
std::string command_label(std::string_view name) {
  if (name.starts_with("plugin:")) {
    if (const auto bar = name.find('|'); bar != std::string_view::npos) return std::string(name.substr(bar + 1));
  }
  return std::string(name);
}

nlohmann::json read_argument(const std::string& command, const SentArgument& argument) {
  if (!argument.json) throw invalid_args_error(command, argument.key, "the value cannot be written as JSON");
  try {
    return parse_json_text(*argument.json);
  } catch (const std::runtime_error& error) {
    throw invalid_args_error(command, argument.key, error.what());
  }
}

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
  const std::string_view depth_mark = "@MAX_DEPTH@";
  script.replace(script.find(depth_mark), depth_mark.size(), std::to_string(kMaxJsonDepth));
  return script;
}

std::optional<BridgeCall> read_bridge_call(const SentMessage& message, std::string_view token) {
  if (message.token != token || !message.name) return std::nullopt;
  BridgeCall call{*message.name, nlohmann::json::object(), std::nullopt};
  const std::string command = command_label(call.name);
  try {
    if (message.arguments) {
      for (const SentArgument& argument : *message.arguments)
        call.args[argument.key] = read_argument(command, argument);
    } else if (message.other_args) {
      call.args = read_argument(command, {"args", message.other_args});
    } else {
      return std::nullopt;
    }
  } catch (const std::exception& error) {
    call.invalid_args = error.what();
  }
  return call;
}

std::string reply_envelope(const CommandResult& result) {
  const auto text = [](const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  if (result.is_ok()) return "{\"ok\":true,\"value\":" + text(result.value()) + "}";
  return "{\"error\":" + text(result.error_text()) + ",\"ok\":false}";
}

}  // namespace vorla
