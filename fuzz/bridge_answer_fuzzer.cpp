// Feeds arbitrary bytes through the bridge as a page's call would travel: the bytes become
// the members of an argument object, the call is read, and its arguments go back to the
// page as an answer. Nothing may crash, and every answer must be one JSON text that carries
// the arguments back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "bridge_protocol.h"

namespace {

// "key\x1Fjson\x1Ekey\x1Fjson…": members split at record and unit separators.
std::vector<vorla::SentArgument> members_of(std::string_view text) {
  std::vector<vorla::SentArgument> members;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\x1E'), text.size());
    const std::string_view member = text.substr(0, end);
    const std::size_t unit = member.find('\x1F');
    if (unit == std::string_view::npos) {
      members.push_back({std::string(member), std::nullopt});
    } else {
      members.push_back({std::string(member.substr(0, unit)), std::string(member.substr(unit + 1))});
    }
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return members;
}

// Keys are taken as the bytes came; one that is not UTF-8 comes back with U+FFFD in it.
bool is_utf8(const nlohmann::json& value) {
  try {
    static_cast<void>(value.dump());
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<vorla::BridgeCall> call =
      vorla::read_bridge_call({"token", "plugin:fs|write_text_file", members_of(text), std::nullopt}, "token");
  if (!call) std::abort();
  const vorla::CommandResult answer =
      call->invalid_args ? vorla::CommandResult::error(*call->invalid_args) : vorla::CommandResult::ok(call->args);
  // The page parses the answer with JSON.parse, which has no bound of the host's own on
  // nesting: the envelope wraps a value as deep as the host accepts two levels deeper. It
  // must be exactly one JSON value, carrying the arguments as they were read.
  const nlohmann::json envelope = nlohmann::json::parse(vorla::reply_envelope(answer));
  if (!envelope.is_object() || envelope.size() != 2) std::abort();
  if (!call->invalid_args && is_utf8(call->args) && envelope.at("value") != call->args) std::abort();
  return 0;
}
