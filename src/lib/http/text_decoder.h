#pragma once

#include <string>
#include <string_view>

namespace vorla::http {

// Decodes bytes to UTF-8 text the way the Encoding Standard's decode does: a leading byte
// order mark overrides the encoding and is dropped, and every malformed sequence becomes
// U+FFFD. `encoding` is a name that lookup_encoding returns.
std::string decode_text(std::string_view bytes, std::string_view encoding);

}  // namespace vorla::http
