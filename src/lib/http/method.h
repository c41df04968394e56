#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorla::http {

// The request method for the caller's text: upper-cased by the full Unicode rules, then
// one of GET, POST, PUT, DELETE and PATCH, or nothing.
std::optional<std::string> normalize_method(std::string_view method);

}  // namespace vorla::http
