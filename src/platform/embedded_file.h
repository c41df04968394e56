#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace vorla {

// One front-end file compiled into the program, brotli-compressed. The table is
// generated at build time by tools/embed_files from the front-end's build output.
struct EmbeddedFile {
  std::string_view path;  // absolute path of the app origin, e.g. "/index.html"
  const unsigned char* compressed;
  std::size_t compressed_size;
  std::size_t plain_size;
};

std::span<const EmbeddedFile> embedded_files();

}  // namespace vorla
