#include "documents_folder.h"

#include <gtest/gtest.h>

namespace vorla {
namespace {

TEST(DocumentsFolder, NeverTheHomeFolderItself) {
  const std::filesystem::path home = "/home/ann";
  const struct {
    std::optional<std::filesystem::path> configured;
    std::filesystem::path expected;
  } cases[] = {
      {std::nullopt, "/home/ann/Documents"}, {"/home/ann", "/home/ann/Documents"},
      {"/home/ann/", "/home/ann/Documents"}, {"/home/ann/.", "/home/ann/Documents"},
      {"/", "/home/ann/Documents"},          {"", "/home/ann/Documents"},
      {"Documents", "/home/ann/Documents"},  {"/home/ann/文档", "/home/ann/文档"},
      {"/data/docs/", "/data/docs"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(choose_documents_folder(c.configured, home), c.expected) << c.configured.value_or("<unset>");
  }
}

}  // namespace
}  // namespace vorla
