#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "embedded_file.h"

namespace vorla {

// One answer of the app:// origin: the plain bytes and their content type.
struct Asset {
  std::string bytes;
  std::string_view content_type;
};

// Serves the embedded front-end files. The page is a single-page application: the empty
// path and any path that names no file answer index.html.
class AssetServer {
 public:
  explicit AssetServer(std::span<const EmbeddedFile> files);

  bool has_start_page() const;
  // nullopt only when neither the path nor index.html exists (or a stored file is damaged).
  std::optional<Asset> serve(std::string_view path) const;

 private:
  const EmbeddedFile* find(std::string_view path) const;

  std::unordered_map<std::string_view, const EmbeddedFile*> by_path_;
};

// Decompresses one stored file; nullopt when the stored bytes are not what was written.
std::optional<std::string> decompress(const EmbeddedFile& file);

}  // namespace vorla
