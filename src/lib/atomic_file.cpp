#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <random>
#include <system_error>

#include "unique_fd.h"

namespace vorla {

namespace {

std::string os_error_text(int code) { return std::system_category().message(code); }

// A symbolic link is replaced through to the file it names, as a plain write would.
std::filesystem::path resolve_target(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  auto target = std::filesystem::canonical(path, error);
  return error ? path : target;
}

// A name no other writer uses at the same time: process, a per-process counter and a
// random part, so neither threads nor processes collide.
std::filesystem::path temporary_sibling(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  // Leave room in the folder entry's 255 bytes for the suffix.
  const std::string base = target.filename().string().substr(0, 200);
  return target.parent_path() / ("." + base + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                                 "-" + std::to_string(random() % 1000000));
}

int open_temporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    temporary = temporary_sibling(target);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Returns 0 or the errno of the first failure.
int write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return errno;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
  return 0;
}

// The replacement keeps who may read and write the file it replaces.
void keep_owner_and_mode(int fd, const std::filesystem::path& target) {
  struct stat existing {};
  if (::stat(target.c_str(), &existing) != 0) return;
  // Changing the owner is allowed only to a privileged process; otherwise we own it anyway.
  [[maybe_unused]] const int owned = ::fchown(fd, existing.st_uid, existing.st_gid);
  ::fchmod(fd, existing.st_mode & 07777);
}

// Flush the folder entry too, so the rename itself survives a crash. Some file systems
// cannot sync a folder; the data is already safe then.
void sync_folder(const std::filesystem::path& folder) {
  const UniqueFd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir) ::fsync(dir.get());
}

int write_and_flush(UniqueFd& file, const std::filesystem::path& target, std::string_view text) {
  keep_owner_and_mode(file.get(), target);
  if (int code = write_all(file.get(), text)) return code;
  if (::fsync(file.get()) != 0) return errno;
  if (file.close() != 0) return errno;
  return 0;
}

}  // namespace

std::optional<std::string> write_file_atomically(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path target = resolve_target(path);
  // A file its owner made read-only stays as it is, as with a write in place.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) return os_error_text(errno);
  std::filesystem::path temporary;
  UniqueFd file(open_temporary(target, temporary));
  if (!file) return os_error_text(errno);
  int code = write_and_flush(file, target, text);
  if (code == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) code = errno;
  if (code != 0) {
    ::unlink(temporary.c_str());
    return os_error_text(code);
  }
  sync_folder(target.parent_path());
  return std::nullopt;
}

}  // namespace vorla
