#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vorla {

// The folder that "$DOCUMENT" stands for: the user's XDG documents folder, or ~/Documents
// when none is configured or the configured one is the home folder itself (a disabled
// entry), which must never be granted whole.
std::filesystem::path choose_documents_folder(const std::optional<std::filesystem::path>& configured,
                                              const std::filesystem::path& home);

// The folder a file chooser starts in: the folder of `suggested` (a file, or a folder itself)
// when it exists, else `documents` when it exists; never the program's working folder.
std::optional<std::filesystem::path> chooser_start_folder(const std::optional<std::string>& suggested,
                                                          const std::filesystem::path& documents);

}  // namespace vorla
