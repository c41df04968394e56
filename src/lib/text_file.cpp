#include "text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "utf8.h"

namespace vorla {

namespace {

[[noreturn]] void refuse_size() {
  throw std::runtime_error("the file is larger than " + std::to_string(kMaxTextFileBytes >> 20) + " MiB");
}

// The file's size as measured now; one already too large is refused before it is read.
std::size_t measured_size(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw std::system_error(errno, std::system_category());
  if (static_cast<std::size_t>(info.st_size) > kMaxTextFileBytes) refuse_size();
  return static_cast<std::size_t>(info.st_size);
}

std::string read_capped(int fd) {
  // Read straight into the text, one byte more than measured to see the end at once; the file
  // may have grown since it was measured, so the text grows on until the end.
  std::string text(measured_size(fd) + 1, '\0');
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

void read_file_in_pieces(const std::filesystem::path& path, Links links,
                         const std::function<void(std::string_view)>& take) {
  const UniqueFd file = open_regular_file(path, links);
  measured_size(file.get());
  const auto piece = std::make_unique_for_overwrite<char[]>(kFilePieceBytes);
  // The file may grow while it is read, so the cap holds for the bytes read, not those measured.
  std::size_t total = 0;
  for (;;) {
    const ssize_t count = ::read(file.get(), piece.get(), kFilePieceBytes);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::system_error(errno, std::system_category());
    if (count == 0) return;
    total += static_cast<std::size_t>(count);
    if (total > kMaxTextFileBytes) refuse_size();
    take({piece.get(), static_cast<std::size_t>(count)});
  }
}

std::string read_utf8_file(const std::filesystem::path& path, Links links) {
  std::string text = read_file_bytes(path, links);
  if (auto offset = first_invalid_utf8(text)) throw NotUtf8Text(*offset);
  return text;
}

}  // namespace vorla
