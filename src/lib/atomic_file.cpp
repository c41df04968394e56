#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "temporary_files.h"
#include "unique_fd.h"

namespace vorla {

namespace {

constexpr std::string_view kNotRegular = "the path is not a regular file";

std::string os_error_text(int code) { return std::system_category().message(code); }

// A symbolic link is replaced through to the file it names, as a plain write would.
std::filesystem::path resolve_target(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(path, error)) return path;
  auto target = std::filesystem::canonical(path, error);
  return error ? path : target;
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

int flush_and_close(UniqueFd& file) {
  if (::fsync(file.get()) != 0) return errno;
  if (file.close() != 0) return errno;
  return 0;
}

// The file being replaced, as it stands in its folder (a link is not followed).
struct Target {
  int folder;
  std::string name;
  std::optional<struct stat> existing;
};

class TemporaryFile {
 public:
  // Creates the temporary file beside the target; open_error() tells why when it is not open.
  explicit TemporaryFile(const Target& target) : folder_(target.folder) {
    for (int attempt = 0; attempt < 16; ++attempt) {
      name_ = temporary_name(target.name);
      fd_ = UniqueFd(::openat(folder_, name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
      if (fd_) return;
      open_error_ = errno;
      if (open_error_ != EEXIST) return;
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (open_error_ == 0 && !renamed_) ::unlinkat(folder_, name_.c_str(), 0);
  }

  UniqueFd& fd() { return fd_; }
  int open_error() const { return open_error_; }
  int rename_over(const Target& target) {
    if (::renameat(folder_, name_.c_str(), target.folder, target.name.c_str()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  int folder_;
  std::string name_;
  UniqueFd fd_{-1};
  int open_error_ = 0;
  bool renamed_ = false;
};

// The replacement keeps who may read and write the file it replaces.
void keep_owner_and_mode(int fd, const Target& target) {
  if (!target.existing) return;
  // Changing the owner is allowed only to a privileged process; otherwise we own it anyway.
  [[maybe_unused]] const int owned = ::fchown(fd, target.existing->st_uid, target.existing->st_gid);
  ::fchmod(fd, target.existing->st_mode & 07777);
}

// Flush the folder entry too, so the rename itself survives a crash. Some file systems
// cannot sync a folder; the data is already safe then.
void sync_folder(int folder) {
  const UniqueFd dir(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir) ::fsync(dir.get());
}

// When the folder takes no new file but the file itself may be written, it is rewritten in
// place, as a careful save-file does: the room is taken first, so that a full disk fails
// before the old text is touched.
std::optional<std::string> write_in_place(const Target& target, std::string_view text) {
  UniqueFd file(::openat(target.folder, target.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!file) return os_error_text(errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) return os_error_text(errno);
  if (!S_ISREG(info.st_mode)) return std::string(kNotRegular);
  const auto size = static_cast<off_t>(text.size());
  if (int code = ::posix_fallocate(file.get(), 0, size); code != 0 && code != EOPNOTSUPP && code != EINVAL) {
    return os_error_text(code);
  }
  int code = write_all(file.get(), text);
  if (code == 0 && ::ftruncate(file.get(), size) != 0) code = errno;
  if (code == 0) code = flush_and_close(file);
  if (code != 0) return os_error_text(code);
  return std::nullopt;
}

std::optional<std::string> replace(const Target& target, std::string_view text) {
  if (target.existing) {
    if (S_ISDIR(target.existing->st_mode)) return os_error_text(EISDIR);
    if (!S_ISREG(target.existing->st_mode)) return std::string(kNotRegular);
    // A file its owner made read-only stays as it is, as with a write in place.
    if (::faccessat(target.folder, target.name.c_str(), W_OK, 0) != 0) return os_error_text(errno);
  }
  TemporaryFile temporary(target);
  if (const int error = temporary.open_error()) {
    if (target.existing && (error == EACCES || error == EPERM)) return write_in_place(target, text);
    return os_error_text(error);
  }
  keep_owner_and_mode(temporary.fd().get(), target);
  int code = write_all(temporary.fd().get(), text);
  if (code == 0) code = flush_and_close(temporary.fd());
  if (code == 0) code = temporary.rename_over(target);
  if (code != 0) return os_error_text(code);
  sync_folder(target.folder);
  remove_stale_temporaries(target.folder);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> write_file_atomically(const std::filesystem::path& path, std::string_view text,
                                                 Links links) {
  const std::filesystem::path target_path = links == Links::Follow ? resolve_target(path) : path;
  UniqueFd folder(-1);
  try {
    folder = open_folder(target_path.parent_path(), links);
  } catch (const std::system_error& error) {
    return os_error_text(error.code().value());
  }
  Target target{folder.get(), target_path.filename().string(), std::nullopt};
  if (struct stat info{}; ::fstatat(folder.get(), target.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    // Followed, a link that leads nowhere is itself replaced; checked paths have none.
    if (links == Links::Refuse || !S_ISLNK(info.st_mode)) target.existing = info;
  } else if (errno != ENOENT) {
    return os_error_text(errno);
  }
  return replace(target, text);
}

}  // namespace vorla
