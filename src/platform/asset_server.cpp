/*
 * Looks request paths up in a map of the embedded files and decompresses the match afresh for each
 * request. find() tries the path as given, then with a leading slash, then index.html. serve()
 * turns the result into bytes and a content type.
 */
#include "asset_server.h"

#include <brotli/decode.h>

#include "content_type.h"

namespace vorla {

namespace {
constexpr std::string_view kIndex = "/index.html";

// Request paths may come without the leading slash and with a query or fragment.
std::string_view normalise(std::string_view path) {
  // "/a.js?v=2" becomes "/a.js"; without either mark, npos keeps the whole path.
  path = path.substr(0, path.find_first_of("?#"));
  if (path.empty() || path == "/") return kIndex;
  return path;
}
}  // namespace

AssetServer::AssetServer(std::span<const EmbeddedFile> files) {
  // Keys and pointers refer to the caller's records, which must outlive the server; of two files
  // with one path the first stays.
  for (const EmbeddedFile& file : files) by_path_.emplace(file.path, &file);
}

bool AssetServer::has_start_page() const { return by_path_.contains(kIndex); }

const EmbeddedFile* AssetServer::find(std::string_view path) const {
  path = normalise(path);
  auto it = by_path_.find(path);
  if (it == by_path_.end() && !path.starts_with('/')) it = by_path_.find("/" + std::string(path));
  if (it == by_path_.end()) it = by_path_.find(kIndex);
  return it == by_path_.end() ? nullptr : it->second;
}

std::optional<Asset> AssetServer::serve(std::string_view path) const {
  const EmbeddedFile* file = find(path);
  if (file == nullptr) return std::nullopt;
  std::optional<std::string> bytes = decompress(*file);
  if (!bytes) return std::nullopt;
  return Asset{std::move(*bytes), content_type_for(file->path)};
}

std::optional<std::string> decompress(const EmbeddedFile& file) {
  std::string plain(file.plain_size, '\0');
  // `written` goes in as the buffer's capacity and comes back as the bytes produced, so a text
  // shorter than recorded is caught below.
  std::size_t written = plain.size();
  const BrotliDecoderResult result = BrotliDecoderDecompress(file.compressed_size, file.compressed, &written,
                                                             reinterpret_cast<std::uint8_t*>(plain.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || written != file.plain_size) return std::nullopt;
  return plain;
}

}  // namespace vorla
