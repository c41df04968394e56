#pragma once

#include <filesystem>
#include <optional>

namespace vorla {

// The folder that "$DOCUMENT" stands for: the user's XDG documents folder, or ~/Documents
// when none is configured or the configured one is the home folder itself (a disabled
// entry), which must never be granted whole.
std::filesystem::path choose_documents_folder(const std::optional<std::filesystem::path>& configured,
                                              const std::filesystem::path& home);

}  // namespace vorla
