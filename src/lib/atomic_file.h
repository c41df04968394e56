#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "open_path.h"

namespace vorla {

// Replaces the file at `path` with `text` so that a crash or a failed write never leaves a
// half-written file: the text goes to a temporary file in the same folder, is flushed to
// disk and renamed over the target. An existing target keeps its permissions and owner, and
// one the caller may not write is refused; a symbolic link is followed and its target
// replaced (with Links::Refuse, a link anywhere on the path fails the write). A target that
// exists and is not a regular file (a FIFO, a device) is refused. When the folder takes no
// temporary file but the target may be written, the target is rewritten in place instead.
// No folder is created. A successful write removes what unfinished writes of ours left in
// the folder (temporary_files.h).
// Returns the operating system's error text on failure, after which no temporary file is
// left behind and the old file is untouched (unless a write in place broke off).
std::optional<std::string> write_file_atomically(const std::filesystem::path& path, std::string_view text,
                                                 Links links = Links::Follow);

}  // namespace vorla
