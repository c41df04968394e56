#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_result.h"
#include "dispatcher.h"

namespace vorla::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    std::string name = (std::filesystem::temp_directory_path() / "vorla-test-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder for a test");
    path_ = name;
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void write_bytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// The names of the entries of a folder, sorted.
inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

inline std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Runs one synchronous command and hands back its answer; nullopt when the name was not
// handled.
inline std::optional<CommandResult> call(const HostEnvironment& env, std::string_view name,
                                         const nlohmann::json& args = nlohmann::json::object()) {
  std::optional<CommandResult> answer;
  const bool handled = dispatch_command(env, name, args, [&](CommandResult result) { answer = std::move(result); });
  EXPECT_EQ(handled, answer.has_value()) << name;
  return answer;
}

inline std::string error_of(const std::optional<CommandResult>& answer) {
  if (!answer) return "<not handled>";
  return answer->is_ok() ? "<ok " + answer->value().dump() + ">" : answer->error_text();
}

inline nlohmann::json value_of(const std::optional<CommandResult>& answer) {
  if (!answer || !answer->is_ok()) {
    ADD_FAILURE() << "expected a value, got " << error_of(answer);
    return nlohmann::json::value_t::discarded;
  }
  return answer->value();
}

// An environment whose folders are inside one temporary folder and whose standard output
// is captured.
class HostFixture : public ::testing::Test {
 protected:
  HostFixture() {
    env.resource_dir = dir.path() / "program";
    env.app_data_dir = dir.path() / "data" / "com.lumet.vorla-level-builder";
    env.out = &out;
  }

  TempDir dir;
  std::ostringstream out;
  HostEnvironment env;
};

}  // namespace vorla::testing
