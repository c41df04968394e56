#include "text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "unique_fd.h"
#include "utf8.h"

namespace vorla {

std::string read_utf8_file(const std::filesystem::path& path) {
  const UniqueFd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) throw std::system_error(errno, std::system_category());
  std::string text;
  std::array<char, 64 * 1024> buffer{};
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::system_error(errno, std::system_category());
    if (count == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(count));
  }
  if (auto offset = first_invalid_utf8(text)) {
    throw std::runtime_error("the file is not valid UTF-8 text (invalid byte at offset " + std::to_string(*offset) +
                             ")");
  }
  return text;
}

}  // namespace vorla
