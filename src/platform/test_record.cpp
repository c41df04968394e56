/*
 * Appends each entry as one JSON line, opening the file anew under the lock and replacing invalid
 * UTF-8 instead of throwing.
 */
#include "test_record.h"

#include <fstream>

namespace vorla {

TestRecord::TestRecord(std::filesystem::path file) : file_(std::move(file)) {}

void TestRecord::append(const nlohmann::json& entry) {
  if (file_.empty()) return;
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  const std::lock_guard lock(mutex_);
  std::ofstream(file_, std::ios::app | std::ios::binary) << line;
}

}  // namespace vorla
