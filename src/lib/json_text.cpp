#include "json_text.h"

#include <stdexcept>

namespace vorla {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The library tags its messages ("[json.exception.parse_error.101] "); the tag means
// nothing to a user, the rest says what and where.
std::string without_library_tag(std::string_view message) {
  if (message.starts_with('[')) {
    if (auto end = message.find("] "); end != std::string_view::npos) message.remove_prefix(end + 2);
  }
  return std::string(message);
}

}  // namespace

nlohmann::json parse_json_text(std::string_view text) {
  // The library would skip a byte-order mark silently; a JSON text has none.
  if (text.starts_with(kByteOrderMark)) {
    throw std::runtime_error("parse error at line 1, column 1: a byte-order mark is not allowed in JSON text");
  }
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(without_library_tag(error.what()));
  }
}

std::string format_json_text(const nlohmann::json& value) {
  try {
    return value.dump(2);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(without_library_tag(error.what()));
  }
}

}  // namespace vorla
