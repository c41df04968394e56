#pragma once

#include <fcntl.h>

#include <filesystem>

#include "unique_fd.h"

namespace vorla {

// How the symbolic links on a path are treated when it is opened.
enum class Links {
  Follow,  // as the system resolves them
  // None may stand anywhere on the path: for a path that was checked in its resolved form,
  // so that a link swapped in after the check cannot lead the open elsewhere.
  Refuse,
};

// Opens a folder with `flags` (O_PATH to act inside it, O_RDONLY to list it). Throws
// std::system_error with the operating system's error; with Links::Refuse, a link on the
// path fails as "Not a directory" or "Too many levels of symbolic links".
UniqueFd open_folder(const std::filesystem::path& folder, Links links, int flags = O_PATH);

// Opens an existing regular file for reading. The open never blocks on a FIFO or a device
// (it is non-blocking, and the file is checked before it is read); a folder fails as
// "Is a directory", any other kind of file with "the path is not a regular file".
// Throws std::system_error or std::runtime_error.
UniqueFd open_regular_file(const std::filesystem::path& path, Links links);

// The same for the entry `name` of an open folder; a link there is refused.
UniqueFd open_regular_file_at(int folder, const std::filesystem::path& name, int flags);

}  // namespace vorla
