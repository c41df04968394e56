#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vorla {

// Where the file-system commands may act. Grants and checks both work on canonical paths,
// so "..", symbolic links and odd characters in names never reach past what was granted.
// Grants only widen, and only for the run.
class FsScope {
 public:
  enum class Reach {
    Entry,          // the path itself
    DirectEntries,  // the folder and the entries directly in it
    Everything,     // the folder and everything below it
  };

  void allow(const std::filesystem::path& path, Reach reach);
  bool allows(const std::filesystem::path& path) const;
  // The resolved form of an allowed path (nullopt when it is not allowed). The commands act
  // on this form, opened with Links::Refuse: a link swapped in on the path after the check
  // then fails the open instead of leading it out of the scope.
  std::optional<std::filesystem::path> resolve_allowed(const std::filesystem::path& path) const;
  // "forbidden path: <path>", the path as the page gave it.
  static std::string refusal(const std::filesystem::path& path);

 private:
  struct Grant {
    std::filesystem::path path;
    Reach reach;
  };
  std::vector<Grant> grants_;
};

// The canonical form of a path that may not exist yet: its existing parent resolved, plus
// its name. nullopt when the path is relative or its parent cannot be resolved.
std::optional<std::filesystem::path> resolve_for_scope(const std::filesystem::path& path);

}  // namespace vorla
