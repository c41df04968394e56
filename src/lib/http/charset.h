#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla::http {

// The charset parameter of a Content-Type value, or nothing when the value holds a byte
// outside printable ASCII (tab aside), does not parse as a media type, or has no charset.
std::optional<std::string> charset_parameter(std::string_view content_type);

// The encoding's name for a label of the Encoding Standard's label table (letter case and
// surrounding white space ignored), or nothing for an unknown label.
std::optional<std::string_view> lookup_encoding(std::string_view label);

// The encoding a response body is decoded with: from the first Content-Type header,
// UTF-8 when there is none or its charset is unknown.
std::string_view encoding_for_content_type(const std::optional<std::string>& first_content_type);

}  // namespace vorla::http
