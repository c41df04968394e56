#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_result.h"

namespace vorla {

// One member of the argument object a page sent: its key and its text, nullopt when the page
// sent none for it. The text is a string's own (`is_string`) or the JSON text of a value.
struct SentArgument {
  std::string key;
  std::optional<std::string> text;
  bool is_string = false;
};

// A message as the page posted it, taken apart member by member, so that one bad argument
// can be named. Reading it (read_bridge_call) may take long for large arguments: it needs no
// main loop.
struct SentMessage {
  std::optional<std::string> token;  // absent unless a string
  std::optional<std::string> name;   // absent unless a string
  // The members of `args` when it is an object.
  std::optional<std::vector<SentArgument>> arguments;
  // Otherwise the argument value that is no object (`whole`), as the argument `args`.
  std::optional<SentArgument> other_args;
};

// One call posted by the page's window.hostBridge.invoke.
struct BridgeCall {
  std::string name;
  nlohmann::json args;
  // Set when an argument is not a value the host holds (a string with a lone surrogate,
  // nesting deeper than the host's bound): the call is answered with this text.
  std::optional<std::string> invalid_args;
};

// The longest argument text the page posts in one message, in UTF-16 code units; longer
// ones go ahead in parts of this length, never cut between the halves of a surrogate pair
// (bridge_script.js). WebKit hands a message over on the host's main loop, in time that grows
// with its length: a part holds the loop up for a few milliseconds.
inline constexpr std::size_t kArgumentPartLength = 1 << 18;

// The longest answer text, in UTF-8 bytes, handed back in one reply. WebKit converts and copies
// a reply on the host's main loop in time that grows with its length, so a longer answer is
// kept by the host and pulled by the page in parts of at most this length.
inline constexpr std::size_t kAnswerPartBytes = 1 << 18;

// Where the answer's text is cut into parts of at most `part_bytes` bytes, never inside a
// character: the end of each part, one when it is short.
std::vector<std::size_t> answer_part_ends(std::string_view text, std::size_t part_bytes = kAnswerPartBytes);

// The reply that has the page pull a long answer: {"answer":"<id>","parts":<count>}. Each
// message {token, answer: id} is then answered with the next part's text as it stands.
std::string pull_answer_reply(std::string_view id, std::size_t parts);

// A random per-run secret: only the script the host injects into its own top frame knows
// it, so frames of other origins that reach the message handler are not answered.
std::string make_bridge_token();

// The script injected at document start into the top frame: defines window.hostBridge.
std::string bridge_script(std::string_view token);

// The call a message carries; nullopt when it lacks the token or is malformed.
std::optional<BridgeCall> read_bridge_call(SentMessage message, std::string_view token);

// The reply the page's script unwraps: {"ok":true,"value":…} or {"ok":false,"error":"…"}.
// Written without copying the value. Bytes that are not UTF-8 (a file name) become U+FFFD
// instead of failing the answer.
std::string reply_envelope(const CommandResult& result);

}  // namespace vorla
