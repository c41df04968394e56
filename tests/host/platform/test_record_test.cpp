/*
 * Checks that records appended from several threads stay whole lines of JSON, and that a record
 * without a path accepts entries and drops them.
 */
#include "test_record.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "host_test_support.h"

namespace vorla {
namespace {

TEST(TestRecord, LinesOfWritersOnManyThreadsNeverInterleave) {
  testing::TempDir dir;
  const std::filesystem::path file = dir.path() / "record.jsonl";
  TestRecord record(file);
  constexpr int kWriters = 8;
  constexpr int kLines = 100;
  {
    // The jthreads join when this block ends, so the file is read after the last writer has
    // finished.
    std::vector<std::jthread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
      writers.emplace_back([&record, writer] {
        // Each writer repeats its own letter; the long text makes a mixed line likely to show if
        // appends were not kept apart.
        const std::string text(20000, static_cast<char>('a' + writer));
        for (int line = 0; line < kLines; ++line) record.append({{"kind", "held"}, {"id", text}});
      });
    }
  }
  std::ifstream in(file);
  int count = 0;
  for (std::string line; std::getline(in, line); ++count) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    const std::string id = entry["id"];
    // A line mixed from two writers would fail to parse or hold a second letter.
    EXPECT_EQ(id, std::string(20000, id.front()));
  }
  EXPECT_EQ(count, kWriters * kLines);
}

TEST(TestRecord, AnEmptyPathRecordsNothing) {
  TestRecord record({});
  record.append({{"kind", "held"}});  // nowhere, and no failure
}

}  // namespace
}  // namespace vorla
