#include "json_file.h"

#include <exception>
#include <string>

#include "atomic_file.h"
#include "json_text.h"
#include "text_file.h"

namespace vorla {

CommandResult read_json_file(const std::filesystem::path& path, std::string_view read_prefix,
                             std::string_view parse_prefix, std::string_view read_suffix) {
  std::string text;
  try {
    text = read_utf8_file(path);
  } catch (const std::exception& error) {
    return CommandResult::error(std::string(read_prefix) + error.what() + std::string(read_suffix));
  }
  try {
    return CommandResult::ok(parse_json_text(text));
  } catch (const std::exception& error) {
    return CommandResult::error(std::string(parse_prefix) + error.what());
  }
}

CommandResult write_json_file(const std::filesystem::path& path, const nlohmann::json& value,
                              std::string_view serialise_prefix, std::string_view write_prefix) {
  std::string text;
  try {
    text = format_json_text(value);
  } catch (const std::exception& error) {
    return CommandResult::error(std::string(serialise_prefix) + error.what());
  }
  if (auto error = write_file_atomically(path, text)) return CommandResult::error(std::string(write_prefix) + *error);
  return CommandResult::ok();
}

}  // namespace vorla
