#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "open_path.h"

namespace vorla {

// The largest file read as text: a level or a configuration is far smaller, and a bigger
// file (or one that never ends) would take the program's memory with it.
inline constexpr std::size_t kMaxTextFileBytes = std::size_t{256} << 20;

// Thrown when a file's bytes are not valid UTF-8; `offset` is that of the first bad byte.
class NotUtf8Text : public std::runtime_error {
 public:
  explicit NotUtf8Text(std::size_t offset);
  std::size_t offset() const { return offset_; }

 private:
  std::size_t offset_;
};

// Reads a whole regular file's bytes, whatever they are; throws as read_utf8_file does, but
// never NotUtf8Text.
std::string read_file_bytes(const std::filesystem::path& path, Links links = Links::Follow);

// The most read_file_in_pieces hands over at once.
inline constexpr std::size_t kFilePieceBytes = std::size_t{256} << 10;

// Reads a whole regular file as read_file_bytes does, but hands its bytes to `take` a piece
// (at most kFilePieceBytes) at a time instead of holding them all: for a caller that only
// digests them. Throws as read_file_bytes does, possibly after some pieces were taken.
void read_file_in_pieces(const std::filesystem::path& path, Links links,
                         const std::function<void(std::string_view)>& take);

// Reads a whole regular file as UTF-8 text (see open_regular_file for the kinds of file
// refused). Throws std::system_error with the operating system's text when the file
// cannot be read (a folder cannot), or std::runtime_error when it is not a regular file,
// is larger than kMaxTextFileBytes, or NotUtf8Text.
std::string read_utf8_file(const std::filesystem::path& path, Links links = Links::Follow);

}  // namespace vorla
