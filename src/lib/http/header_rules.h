#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla::http {

// A header name as it travels (ASCII letters folded to lower case), or nothing when the
// name is empty, too long or holds a byte outside the token characters.
std::optional<std::string> normalize_header_name(std::string_view name);

// Letters, digits and the punctuation a header name (or a media type) may hold.
bool is_token_char(char c);

// A value is refused when it holds a control byte other than horizontal tab.
bool is_valid_header_value(std::string_view value);

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

// The text with its ASCII letters in lower case; every other byte stays as it is.
std::string to_ascii_lower(std::string_view text);

}  // namespace vorla::http
