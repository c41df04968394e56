#pragma once

#include <filesystem>
#include <string_view>

#include "command_result.h"

namespace vorla {

// Reads one JSON value from a UTF-8 file. A failed read answers read_prefix + the
// operating system's text + read_suffix; a failed parse answers parse_prefix + the
// reader's text.
CommandResult read_json_file(const std::filesystem::path& path, std::string_view read_prefix,
                             std::string_view parse_prefix, std::string_view read_suffix = {});

// As read_json_file, but answers the file's text, without the white space between its tokens,
// once it checks as one JSON value: for a file the page only reads, which the host then never
// holds as a value.
CommandResult read_json_file_as_text(const std::filesystem::path& path, std::string_view read_prefix,
                                     std::string_view parse_prefix);

// Replaces the file with the value in the host's JSON file form, atomically. A value that
// cannot be written as JSON answers serialise_prefix + why; a failed write answers
// write_prefix + the operating system's text. Answers null on success.
CommandResult write_json_file(const std::filesystem::path& path, const nlohmann::json& value,
                              std::string_view serialise_prefix, std::string_view write_prefix);

}  // namespace vorla
