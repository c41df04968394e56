#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// Offset of the first byte that does not begin or continue a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points above U+10FFFF count as ill-formed);
// nullopt when the whole text is valid.
std::optional<std::size_t> first_invalid_utf8(std::string_view text);

// The text with every byte that is not part of a well-formed sequence replaced by U+FFFD,
// for names the system holds as bytes (file names) that must be shown as text.
std::string lossy_utf8(std::string_view text);

}  // namespace vorla
