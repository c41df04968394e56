/*
 * Turns the page's messages into calls and the commands' results into reply texts, through plain
 * functions that share no state. read_bridge_call checks the token before it parses anything, then
 * reads argument by argument, so that a bad one is reported in the call instead of thrown. On the
 * way back, reply_envelope writes the answer, while answer_part_ends and pull_answer_reply serve
 * one that is too long for a single reply.
 */
#include "bridge_protocol.h"

#include <algorithm>
#include <random>

#include "bridge_script.h"
#include "command_args.h"
#include "json_text.h"

namespace vorla {

namespace {

// The name a command's argument errors give it: a plugin command goes by its own name.
std::string command_label(std::string_view name) {
  // "plugin:fs|write_text_file" gives "write_text_file"; a name with the prefix but no bar stays
  // whole.
  if (name.starts_with("plugin:")) {
    if (const auto bar = name.find('|'); bar != std::string_view::npos) return std::string(name.substr(bar + 1));
  }
  return std::string(name);
}

nlohmann::json read_argument(const std::string& command, SentArgument argument) {
  if (!argument.text) throw invalid_args_error(command, argument.key, "the value cannot be written as JSON");
  // A string's text is taken as it is and not parsed: the string "12" stays a string, while the
  // JSON text 12 becomes a number.
  if (argument.is_string) return std::move(*argument.text);
  try {
    return parse_json_text(*argument.text);
  } catch (const std::runtime_error& error) {
    throw invalid_args_error(command, argument.key, error.what());
  }
}

}  // namespace

// With part_bytes 3, the 4 bytes of "abé" end at 2 and 4: a cut at 3 would split the é, so it
// moves back by one. Empty text still gives one part, ending at 0. part_bytes must be above zero,
// or start would not advance.
std::vector<std::size_t> answer_part_ends(std::string_view text, std::size_t part_bytes) {
  std::vector<std::size_t> ends;
  for (std::size_t start = 0; start < text.size() || ends.empty();) {
    std::size_t end = std::min(start + part_bytes, text.size());
    // A UTF-8 continuation byte belongs with the character before it.
    while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    ends.push_back(end);
    start = end;
  }
  return ends;
}

// The id goes in unescaped, so it must hold no quote, backslash or control character.
std::string pull_answer_reply(std::string_view id, std::size_t parts) {
  return "{\"answer\":\"" + std::string(id) + "\",\"parts\":" + std::to_string(parts) + "}";
}

std::string make_bridge_token() {
  std::random_device entropy;
  std::uniform_int_distribution<int> nibble(0, 15);
  constexpr std::string_view kHex = "0123456789abcdef";
  std::string token(32, '0');
  for (char& digit : token) digit = kHex[static_cast<std::size_t>(nibble(entropy))];
  return token;
}

// The token lands unescaped in a script string; the hex digits of make_bridge_token need no
// escaping.
std::string bridge_script(std::string_view token) {
  // The script is one function expression: called here with the host's settings.
  return std::string(kBridgeScript) + "({ token: \"" + std::string(token) +
         "\", maxDepth: " + std::to_string(kMaxJsonDepth) + ", partLength: " + std::to_string(kArgumentPartLength) +
         " });\n";
}

std::optional<BridgeCall> read_bridge_call(SentMessage message, std::string_view token) {
  // An absent token compares unequal to any text, so such a message is dropped here too.
  if (message.token != token || !message.name) return std::nullopt;
  BridgeCall call{*message.name, nlohmann::json::object(), std::nullopt};
  const std::string command = command_label(call.name);
  try {
    if (message.arguments) {
      for (SentArgument& argument : *message.arguments) {
        // Copied first because the right side of the assignment below runs before the left and
        // moves the argument away, key included.
        std::string key = argument.key;
        call.args[key] = read_argument(command, std::move(argument));
      }
    } else if (message.other_args) {
      call.args = read_argument(command, std::move(*message.other_args));
    } else {
      return std::nullopt;
    }
  } catch (const std::exception& error) {
    // The first bad argument ends the reading. The call is still returned, so that the page can be
    // told the reason.
    call.invalid_args = error.what();
  }
  return call;
}

std::string reply_envelope(const CommandResult& result) {
  if (result.is_ok()) return result.value_text_between("{\"ok\":true,\"value\":", "}");
  const nlohmann::json error = result.error_text();
  return "{\"error\":" + error.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + ",\"ok\":false}";
}

}  // namespace vorla
