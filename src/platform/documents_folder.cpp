/*
 * Chooses the documents folder from the configured path and the home folder, and the folder a file
 * chooser opens in.
 */
#include "documents_folder.h"

namespace fs = std::filesystem;

namespace vorla {

namespace {
fs::path without_trailing_separator(const fs::path& path) {
  fs::path normal = path.lexically_normal();
  // "/home/a/docs/" has an empty last name, and its parent is "/home/a/docs". The root has no
  // relative part and stays as it is.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}
}  // namespace

fs::path choose_documents_folder(const std::optional<fs::path>& configured, const fs::path& home) {
  const fs::path normal_home = without_trailing_separator(home);
  if (configured && configured->is_absolute() && !configured->empty()) {
    const fs::path normal = without_trailing_separator(*configured);
    // The home folder itself and the root are turned down in favour of Documents under home.
    if (normal != normal_home && normal != normal.root_path()) return normal;
  }
  return normal_home / "Documents";
}

std::optional<fs::path> chooser_start_folder(const std::optional<std::string>& suggested, const fs::path& documents) {
  std::error_code error;
  if (suggested && fs::path(*suggested).is_absolute()) {
    const fs::path path(*suggested);
    if (fs::is_directory(path, error)) return path;
    // For a file that doesn't exist yet, such as "/d/new.txt", the chooser starts in "/d" if that
    // is a folder.
    if (fs::is_directory(path.parent_path(), error)) return path.parent_path();
  }
  if (fs::is_directory(documents, error)) return documents;
  return std::nullopt;
}

}  // namespace vorla
