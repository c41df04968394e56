#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vorla {

// The text form of the host's JSON files and resources.

// The deepest nesting of arrays and objects the host accepts. Copying and writing a value
// recurse once per level, so an unbounded depth would let one file or call exhaust the
// stack; every value the host holds came through parse_json_text and stays within this.
inline constexpr std::size_t kMaxJsonDepth = 512;

// Parses exactly one JSON value. Throws std::runtime_error naming line and column when the
// text is not one value: a byte-order mark, a NUL byte, trailing text, comments and
// nesting deeper than kMaxJsonDepth are all refused.
nlohmann::json parse_json_text(std::string_view text);

// Checks that the text is exactly one JSON value, as parse_json_text would take it, without
// building the value: a file the host only hands over as text is never built into a tree.
// Throws what parse_json_text throws.
void check_json_text(std::string_view text);

// The checked text without the white space between its tokens: the same value in fewer bytes,
// made in the text's own storage. `checked` must have passed check_json_text or parse_json_text.
std::string compact_json_text(std::string checked);

// Pretty form: two-space indent, object members in key byte order, non-ASCII written as is,
// `{}`/`[]` when empty, no final line break. Throws std::runtime_error when a string in the
// value is not valid UTF-8.
std::string format_json_text(const nlohmann::json& value);

}  // namespace vorla
