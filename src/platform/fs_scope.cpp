#include "fs_scope.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

namespace vorla {

namespace {

bool is_within(const fs::path& inner, const fs::path& outer) {
  return std::ranges::mismatch(outer, inner).in1 == outer.end();
}

bool reaches(const fs::path& granted, FsScope::Reach reach, const fs::path& target) {
  if (target == granted) return true;
  switch (reach) {
    case FsScope::Reach::Entry:
      return false;
    case FsScope::Reach::DirectEntries:
      return target.parent_path() == granted;
    case FsScope::Reach::Everything:
      return is_within(target, granted);
  }
  return false;
}

}  // namespace

std::optional<fs::path> resolve_for_scope(const fs::path& path) {
  if (!path.is_absolute()) return std::nullopt;
  std::error_code error;
  fs::path resolved = fs::canonical(path, error);
  if (!error) return resolved;
  // A file that does not exist yet (a save): its folder must exist, and it is the folder
  // that is resolved. A name of "." or ".." would be resolved away, so it does not count.
  const fs::path name = path.filename();
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  fs::path parent = fs::canonical(path.parent_path(), error);
  if (error) return std::nullopt;
  return parent / name;
}

void FsScope::allow(const fs::path& path, Reach reach) {
  // A grant whose folder does not exist yet (a documents folder never created) still counts
  // once it appears; it is kept in its lexical form.
  std::optional<fs::path> resolved = resolve_for_scope(path);
  if (!resolved) {
    resolved = path.lexically_normal();
    if (!resolved->has_filename() && resolved->has_relative_path()) resolved = resolved->parent_path();
  }
  grants_.push_back({*resolved, reach});
}

std::optional<fs::path> FsScope::resolve_allowed(const fs::path& path) const {
  std::optional<fs::path> target = resolve_for_scope(path);
  if (!target) return std::nullopt;
  if (!std::ranges::any_of(grants_, [&](const Grant& grant) { return reaches(grant.path, grant.reach, *target); })) {
    return std::nullopt;
  }
  return target;
}

bool FsScope::allows(const fs::path& path) const { return resolve_allowed(path).has_value(); }

std::string FsScope::refusal(const fs::path& path) { return "forbidden path: " + path.string(); }

}  // namespace vorla
