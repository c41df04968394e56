/*
 * Moves JSON between disk and CommandResult, turning exceptions from reading, parsing and
 * formatting into error results. Both readers share one two-stage helper, so a failed read and a
 * failed parse get different prefixes; they differ in the callable that makes the answer, a parsed
 * value or compacted text. Writing goes the other way, from value to text to file.
 */
#include "json_file.h"

#include <exception>
#include <string>
#include <utility>

#include "atomic_file.h"
#include "json_text.h"
#include "text_file.h"

namespace vorla {

namespace {

// The file's text read and taken as JSON by `take`, whose failure answers parse_prefix + why.
template <typename Take>
CommandResult read_and_take(const std::filesystem::path& path, std::string_view read_prefix,
                            std::string_view parse_prefix, std::string_view read_suffix, Take take) {
  std::string text;
  try {
    text = read_utf8_file(path);
  } catch (const std::exception& error) {
    return CommandResult::error(std::string(read_prefix) + error.what() + std::string(read_suffix));
  }
  try {
    return take(std::move(text));
  } catch (const std::exception& error) {
    return CommandResult::error(std::string(parse_prefix) + error.what());
  }
}

}  // namespace

CommandResult read_json_file(const std::filesystem::path& path, std::string_view read_prefix,
                             std::string_view parse_prefix, std::string_view read_suffix) {
  return read_and_take(path, read_prefix, parse_prefix, read_suffix,
                       [](std::string text) { return CommandResult::ok(parse_json_text(text)); });
}

CommandResult read_json_file_as_text(const std::filesystem::path& path, std::string_view read_prefix,
                                     std::string_view parse_prefix) {
  return read_and_take(path, read_prefix, parse_prefix, {}, [](std::string text) {
    // Must come before compacting, which relies on every string being closed and would otherwise
    // run past the end of the text.
    check_json_text(text);
    return CommandResult::ok_text(compact_json_text(std::move(text)));
  });
}

CommandResult write_json_file(const std::filesystem::path& path, const nlohmann::json& value,
                              std::string_view serialise_prefix, std::string_view write_prefix) {
  std::string text;
  try {
    // The whole text is made before the file is touched, so a value that cannot be written, such
    // as one with invalid UTF-8, leaves the old file as it was.
    text = format_json_text(value);
  } catch (const std::exception& error) {
    return CommandResult::error(std::string(serialise_prefix) + error.what());
  }
  if (auto error = write_file_atomically(path, text)) return CommandResult::error(std::string(write_prefix) + *error);
  return CommandResult::ok();
}

}  // namespace vorla
