/*
 * Checks how the application-data folder is chosen from two environment values and how it and its
 * templates subfolder are created. The choice is tested as a plain function of its arguments, so
 * the real environment plays no part. Creation runs in temporary folders, and failures are
 * expected as text in the result's error, which is empty on success.
 */
#include "app_paths.h"

#include <gtest/gtest.h>

#include "host_test_support.h"

using vorla::app_data_dir_for;
using vorla::ensure_app_data_dir;
using vorla::ensure_templates_dir;
using vorla::HostEnvironment;
using vorla::testing::TempDir;
using vorla::testing::write_bytes;

TEST(AppPaths, ResolvesFromXdgDataHomeElseHome) {
  using Path = std::optional<std::filesystem::path>;
  using Var = std::optional<std::string_view>;
  struct Case {
    Var xdg_data_home;
    Var home;
    Path expected;
  };
  // An empty or relative value counts as unset. So "relative/data" falls back to the home folder,
  // and "relative" with an empty home leaves no folder at all.
  const std::vector<Case> cases = {
      {"/x/data", "/home/u", "/x/data/com.lumet.vorla-level-builder"},
      {std::nullopt, "/home/u", "/home/u/.local/share/com.lumet.vorla-level-builder"},
      {"", "/home/u", "/home/u/.local/share/com.lumet.vorla-level-builder"},
      {"relative/data", "/home/u", "/home/u/.local/share/com.lumet.vorla-level-builder"},
      {std::nullopt, std::nullopt, std::nullopt},
      {"relative", "", std::nullopt},
      {std::nullopt, "home/u", std::nullopt},
  };
  for (const auto& [xdg, home, expected] : cases) {
    EXPECT_EQ(app_data_dir_for(xdg, home), expected) << xdg.value_or("<unset>") << " " << home.value_or("<unset>");
  }
}

TEST(AppPaths, CreatesTheFoldersWhenMissing) {
  TempDir dir;
  HostEnvironment env;
  env.app_data_dir = dir.path() / "a" / "b";
  // Asked for first, while "a" and "b" are both missing, so this one call has to create the whole
  // chain.
  const auto templates = ensure_templates_dir(env);
  EXPECT_EQ(templates.error, "");
  EXPECT_EQ(templates.path, dir.path() / "a" / "b" / "templates");
  EXPECT_TRUE(std::filesystem::is_directory(templates.path));
  EXPECT_EQ(ensure_app_data_dir(env).path, env.app_data_dir);
}

TEST(AppPaths, ReportsWhyThereIsNoFolder) {
  TempDir dir;
  write_bytes(dir.path() / "file", "");
  HostEnvironment env;
  // A fresh environment has no folder set, and both functions report that with the same text.
  EXPECT_EQ(ensure_app_data_dir(env).error,
            "获取应用数据目录失败: neither $XDG_DATA_HOME nor $HOME names an absolute folder");
  EXPECT_EQ(ensure_templates_dir(env).error,
            "获取应用数据目录失败: neither $XDG_DATA_HOME nor $HOME names an absolute folder");
  // A regular file stands where a parent folder is needed, so creation fails, and each function
  // reports it under its own prefix.
  env.app_data_dir = dir.path() / "file" / "data";
  EXPECT_EQ(ensure_app_data_dir(env).error, "创建应用数据目录失败: Not a directory");
  EXPECT_EQ(ensure_templates_dir(env).error, "创建模板目录失败: Not a directory");
}
