#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorla {

// Replaces the file at `path` with `text` so that a crash or a failed write never leaves a
// half-written file: the text goes to a temporary file in the same folder, is flushed to
// disk and renamed over the target. An existing target keeps its permissions and owner, and
// one the caller may not write is refused; a symbolic link is followed and its target
// replaced. No folder is created.
// Returns the operating system's error text on failure, after which the old file is
// untouched and no temporary file is left behind.
std::optional<std::string> write_file_atomically(const std::filesystem::path& path, std::string_view text);

}  // namespace vorla
