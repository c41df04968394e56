#include "text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "utf8.h"

namespace vorla {

namespace {

[[noreturn]] void refuse_size() {
  throw std::runtime_error("the file is larger than " + std::to_string(kMaxTextFileBytes >> 20) + " MiB");
}

std::string read_capped(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw std::system_error(errno, std::system_category());
  if (static_cast<std::size_t>(info.st_size) > kMaxTextFileBytes) refuse_size();
  std::string text;
  text.reserve(static_cast<std::size_t>(info.st_size));
  std::array<char, 64 * 1024> buffer{};
  for (;;) {
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::system_error(errno, std::system_category());
    if (count == 0) return text;
    // The file may have grown since it was measured.
    if (text.size() + static_cast<std::size_t>(count) > kMaxTextFileBytes) refuse_size();
    text.append(buffer.data(), static_cast<std::size_t>(count));
  }
}

}  // namespace

NotUtf8Text::NotUtf8Text(std::size_t offset)
    : std::runtime_error("the file is not valid UTF-8 text (invalid byte at offset " + std::to_string(offset) + ")"),
      offset_(offset) {}

std::string read_utf8_file(const std::filesystem::path& path, Links links) {
  const UniqueFd file = open_regular_file(path, links);
  std::string text = read_capped(file.get());
  if (auto offset = first_invalid_utf8(text)) throw NotUtf8Text(*offset);
  return text;
}

}  // namespace vorla
