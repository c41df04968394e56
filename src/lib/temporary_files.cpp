#include "temporary_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <tuple>
#include <utility>

namespace vorla {

namespace {

constexpr std::string_view kMark = ".tmp-";
// Longer than any save takes: an untouched file of a living process number is a leftover
// whose number was given to another process since.
constexpr std::chrono::hours kAbandonedAfter{1};

// A number of at most `max_digits` decimal digits, nothing else.
std::optional<long long> decimal(std::string_view text, std::size_t max_digits) {
  if (text.empty() || text.size() > max_digits) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.front() == '-') return std::nullopt;
  return value;
}

struct FolderListingCloser {
  void operator()(DIR* listing) const { ::closedir(listing); }
};

bool process_is_gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

bool untouched_for_long(const struct stat& info) {
  const auto modified = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
  return std::chrono::system_clock::now() - modified > kAbandonedAfter;
}

// Whether the folder is looked at for the first time in this run. A folder removed and made
// again may get the same inode: its birth time, where the file system keeps one, tells them apart.
bool first_look(int folder) {
  struct statx info {};
  if (::statx(folder, "", AT_EMPTY_PATH, STATX_INO | STATX_BTIME, &info) != 0) return false;
  const bool born_known = (info.stx_mask & STATX_BTIME) != 0;
  using Identity = std::tuple<std::uint32_t, std::uint32_t, std::uint64_t, std::int64_t, std::uint32_t>;
  const Identity identity{info.stx_dev_major, info.stx_dev_minor, info.stx_ino, born_known ? info.stx_btime.tv_sec : 0,
                          born_known ? info.stx_btime.tv_nsec : 0};
  static std::mutex mutex;
  static std::set<Identity> seen;
  const std::lock_guard lock(mutex);
  return seen.insert(identity).second;
}

bool is_stale(int folder, const char* name) {
  const std::optional<pid_t> maker = temporary_maker(name);
  if (!maker || *maker == ::getpid()) return false;
  struct stat info {};
  if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
  return process_is_gone(*maker) || untouched_for_long(info);
}

}  // namespace

std::string temporary_name(std::string_view target_name) {
  static std::atomic<unsigned> counter{0};
  thread_local std::mt19937_64 random{std::random_device{}()};
  // Leave room in the folder entry's 255 bytes for the suffix.
  return "." + std::string(target_name.substr(0, 200)) + std::string(kMark) + std::to_string(::getpid()) + "-" +
         std::to_string(counter++) + "-" + std::to_string(random() % 1000000);
}

std::optional<pid_t> temporary_maker(std::string_view name) {
  const std::size_t mark = name.rfind(kMark);
  if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) return std::nullopt;
  std::string_view rest = name.substr(mark + kMark.size());
  const std::size_t first = rest.find('-');
  const std::size_t second = first == std::string_view::npos ? first : rest.find('-', first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const auto pid = decimal(rest.substr(0, first), 10);
  const auto count = decimal(rest.substr(first + 1, second - first - 1), 10);
  const auto random = decimal(rest.substr(second + 1), 6);
  if (!pid || !count || !random || *pid <= 0 || *pid > std::numeric_limits<pid_t>::max()) return std::nullopt;
  return static_cast<pid_t>(*pid);
}

void remove_stale_temporaries(int folder) {
  if (!first_look(folder)) return;
  const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listing < 0) return;
  const std::unique_ptr<DIR, FolderListingCloser> entries(::fdopendir(listing));
  if (!entries) {
    ::close(listing);
    return;
  }
  while (const dirent* entry = ::readdir(entries.get())) {
    if (is_stale(folder, entry->d_name)) ::unlinkat(folder, entry->d_name, 0);
  }
}

}  // namespace vorla
