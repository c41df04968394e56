#include "asset_server.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_type.h"

namespace vorla {
namespace {

std::string compress(const std::string& plain) {
  std::string out(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
  std::size_t size = out.size();
  BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plain.size(),
                        reinterpret_cast<const std::uint8_t*>(plain.data()), &size,
                        reinterpret_cast<std::uint8_t*>(out.data()));
  out.resize(size);
  return out;
}

// A table like the generated one, built from plain texts.
class Table {
 public:
  void add(std::string_view path, const std::string& plain) {
    paths_.emplace_back(path);
    blobs_.push_back(compress(plain));
    sizes_.push_back(plain.size());
  }
  std::vector<EmbeddedFile> files() const {
    std::vector<EmbeddedFile> files;
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      files.push_back(
          {paths_[i], reinterpret_cast<const unsigned char*>(blobs_[i].data()), blobs_[i].size(), sizes_[i]});
    }
    return files;
  }

 private:
  std::vector<std::string> paths_, blobs_;
  std::vector<std::size_t> sizes_;
};

class AssetServerTest : public ::testing::Test {
 protected:
  AssetServerTest() {
    table.add("/index.html", "<!doctype html><title>editor</title>");
    table.add("/assets/index-AB12.js", "console.log('中文');");
    table.add("/assets/icon.ico", std::string("\0\0\1\0", 4));
    files = table.files();
  }
  Table table;
  std::vector<EmbeddedFile> files;
};

TEST_F(AssetServerTest, ServesFilesWithTheirTypes) {
  const AssetServer server(files);
  const auto script = server.serve("/assets/index-AB12.js");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->bytes, "console.log('中文');");
  EXPECT_EQ(script->content_type, "text/javascript; charset=utf-8");
  EXPECT_EQ(server.serve("/assets/icon.ico")->bytes, std::string("\0\0\1\0", 4));
}

TEST_F(AssetServerTest, EmptyAndUnknownPathsAnswerThePage) {
  const AssetServer server(files);
  for (const char* path : {"", "/", "/index.html?mobile=1", "/levels/unknown", "/assets/missing.js", "index.html"}) {
    const auto page = server.serve(path);
    ASSERT_TRUE(page) << path;
    EXPECT_EQ(page->bytes, "<!doctype html><title>editor</title>") << path;
    EXPECT_EQ(page->content_type, "text/html; charset=utf-8") << path;
  }
  EXPECT_TRUE(server.has_start_page());
}

TEST_F(AssetServerTest, WithoutAPageUnknownPathsAnswerNothing) {
  files.erase(files.begin());
  const AssetServer server(files);
  EXPECT_FALSE(server.has_start_page());
  EXPECT_FALSE(server.serve("/missing"));
  EXPECT_TRUE(server.serve("/assets/icon.ico"));
}

TEST_F(AssetServerTest, ADamagedEntryIsNotServed) {
  files[1].plain_size += 1;
  EXPECT_FALSE(AssetServer(files).serve("/assets/index-AB12.js"));
}

TEST(ContentType, ByExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html; charset=utf-8"},
      {"/a.css", "text/css; charset=utf-8"},
      {"/a.JS", "text/javascript; charset=utf-8"},
      {"/a.svg", "image/svg+xml"},
      {"/a.png", "image/png"},
      {"/a.json", "application/json"},
      {"/f.woff2", "font/woff2"},
      {"/a.ico", "image/x-icon"},
      {"/noext", "application/octet-stream"},
      {"/dir.v1/file", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

}  // namespace
}  // namespace vorla
