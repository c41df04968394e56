/*
 * Opens folders and regular files as owned descriptors, either following symbolic links or
 * refusing them along the whole path. When refusing, a file open first walks to the parent folder,
 * then opens the last name relative to that descriptor. Both ways of opening a file end in the
 * same type check, made on the open descriptor and not on the path.
 */
#include "open_path.h"

#include <sys/stat.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace vorla {

namespace {

// Call it straight after the failed call, since another call may overwrite errno.
[[noreturn]] void throw_errno() { throw std::system_error(errno, std::system_category()); }

UniqueFd checked(int fd) {
  if (fd < 0) throw_errno();
  return UniqueFd(fd);
}

// The file is what it claims to be, and from now on reads and writes block as usual.
UniqueFd require_regular(UniqueFd file) {
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) throw_errno();
  if (S_ISDIR(info.st_mode)) throw std::system_error(EISDIR, std::system_category());
  if (!S_ISREG(info.st_mode)) throw std::runtime_error("the path is not a regular file");
  // Clears only O_NONBLOCK, which has done its work once the open has returned; the other status
  // flags stay.
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) throw_errno();
  return file;
}

}  // namespace

UniqueFd open_folder(const std::filesystem::path& folder, Links links, int flags) {
  // A bare file name has an empty parent path, which stands for the working folder.
  const std::filesystem::path where = folder.empty() ? "." : folder;
  if (links == Links::Follow) return checked(::open(where.c_str(), flags | O_DIRECTORY | O_CLOEXEC));
  // One component at a time, each opened without following a link.
  std::vector<std::filesystem::path> parts;
  for (const auto& part : where.relative_path()) {
    if (!part.empty()) parts.push_back(part);  // the empty name after a final separator
  }
  UniqueFd current = checked(::open(where.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
  // A path such as "/" has no components to walk, so the starting folder is reopened with the
  // caller's flags.
  if (parts.empty()) return checked(::openat(current.get(), ".", flags | O_DIRECTORY | O_CLOEXEC));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // For /a/b, a is opened with O_PATH just to anchor the next step, and b gets the caller's
    // flags.
    const int part_flags = i + 1 == parts.size() ? flags : O_PATH;
    current = checked(::openat(current.get(), parts[i].c_str(), part_flags | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  }
  return current;
}

UniqueFd open_regular_file(const std::filesystem::path& path, Links links) {
  if (links == Links::Follow) return require_regular(checked(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)));
  const UniqueFd folder = open_folder(path.parent_path(), Links::Refuse);
  return open_regular_file_at(folder.get(), path.filename(), O_RDONLY);
}

UniqueFd open_regular_file_at(int folder, const std::filesystem::path& name, int flags) {
  return require_regular(checked(::openat(folder, name.c_str(), flags | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC)));
}

}  // namespace vorla
