#pragma once

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

namespace vorla {

// The test build's record of what it was asked and what it held: one JSON line per entry,
// appended under a lock, so the lines its writers (the stand-in dialogs on the main thread, the
// held file commands on workers) never interleave. An empty path records nothing.
class TestRecord {
 public:
  explicit TestRecord(std::filesystem::path file);

  void append(const nlohmann::json& entry);

 private:
  std::mutex mutex_;
  std::filesystem::path file_;
};

}  // namespace vorla
