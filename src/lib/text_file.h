#pragma once

#include <filesystem>
#include <string>

namespace vorla {

// Reads a whole file as UTF-8 text. Throws std::system_error with the operating system's
// text when the file cannot be read (a folder cannot), or std::runtime_error when its
// bytes are not valid UTF-8.
std::string read_utf8_file(const std::filesystem::path& path);

}  // namespace vorla
