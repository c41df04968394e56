/*
 * Wraps a path in quotation marks for messages, so a\b becomes "a\\b".
 */
#include "quoted_path.h"

namespace vorla {

std::string quoted_path(const std::filesystem::path& path) {
  std::string quoted = "\"";
  for (char c : path.string()) {
    quoted += c;
    if (c == '\\') quoted += '\\';
  }
  return quoted + "\"";
}

}  // namespace vorla
