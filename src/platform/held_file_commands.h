#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "file_command_gate.h"
#include "hold_book.h"
#include "test_record.h"

namespace vorla {

// The test build's gate: holds the file reads and writes that the holds file names (see
// HoldBook), so an end-to-end test makes a race happen instead of hoping for it. A hold at
// "start" keeps the command's worker waiting before the command runs, and later calls wait
// behind it; one at "answer" lets the command run and keeps its answer back, on the main loop,
// while later calls go on. Each hold, when it takes effect, is recorded as
//   {"kind":"held","id":…,"command":"write"|"read","path":…,"at":"start"|"answer"}
// and waits until the file releases it, read every few milliseconds. It serves the whole run.
class HeldFileCommands : public FileCommandGate {
 public:
  HeldFileCommands(std::filesystem::path holds, std::shared_ptr<TestRecord> record);

  Responder pass(const FileCall& call, Responder respond) override;

 private:
  std::optional<Hold> take(const FileCall& call);
  bool released(const std::string& id);
  void read_holds();
  void record_held(const Hold& hold);

  std::filesystem::path holds_;
  std::shared_ptr<TestRecord> record_;
  std::mutex mutex_;  // the book is read from workers and the main loop
  HoldBook book_;
};

}  // namespace vorla
