#include "text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  // Read straight into the text, one byte more than measured to see the end at once; the file
  // may have grown since it was measured, so the text grows on until the end.
  std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == text.size()) {
      if (text.size() > kMaxTextFileBytes) refuse_size();
      text.resize(std::min(text.size() * 2, kMaxTextFileBytes + 1));
    }
    const ssize_t count = ::read(fd, text.data() + filled, text.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::system_error(errno, std::system_category());
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  if (filled > kMaxTextFileBytes) refuse_size();
  text.resize(filled);
  return text;
}

}  // namespace

NotUtf8Text::NotUtf8Text(std::size_t offset)
    : std::runtime_error("the file is not valid UTF-8 text (invalid byte at offset " + std::to_string(offset) + ")"),
      offset_(offset) {}

std::string read_file_bytes(const std::filesystem::path& path, Links links) {
  const UniqueFd file = open_regular_file(path, links);
  return read_capped(file.get());
}

std::string read_utf8_file(const std::filesystem::path& path, Links links) {
  std::string text = read_file_bytes(path, links);
  if (auto offset = first_invalid_utf8(text)) throw NotUtf8Text(*offset);
  return text;
}

}  // namespace vorla
