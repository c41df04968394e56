#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "hold_book.h"
#include "page_call_gate.h"
#include "test_record.h"

namespace vorla {

// The test build's gate: holds the page's calls that the holds file names (see HoldBook), so an
// end-to-end test makes a race happen instead of hoping for it. A hold at "start" keeps the
// call's worker waiting before the call runs, and later calls wait behind it; one at "answer"
// lets the call run and keeps its answer back, on the main loop, while later calls go on. A call
// answered on the main loop takes only holds at its answer. Each hold, when it takes effect, is
// recorded as
//   {"kind":"held","id":…,"command":"write"|"read","path":…,"at":"start"|"answer"}
// or, for a call held by its name, {"kind":"held","id":…,"command":"call","name":…,"at":…},
// and waits until the file releases it, read every few milliseconds. It serves the whole run.
class HeldPageCalls : public PageCallGate {
 public:
  HeldPageCalls(std::filesystem::path holds, std::shared_ptr<TestRecord> record);

  Responder pass(const PageCall& call, Responder respond) override;
  Responder pass_answer(const PageCall& call, Responder respond) override;

 private:
  std::optional<Hold> take(const PageCall& call, bool answer_only);
  Responder hold_answer(const Hold& hold, Responder respond);
  bool released(const std::string& id);
  void read_holds();
  void record_held(const Hold& hold);

  std::filesystem::path holds_;
  std::shared_ptr<TestRecord> record_;
  std::mutex mutex_;  // the book is read from workers and the main loop
  HoldBook book_;
};

}  // namespace vorla
