/*
 * Decides for each page call whether it runs, waits or has its answer delayed, by taking at most
 * one matching hold from the book. A start hold sleeps on the calling thread inside pass, while an
 * answer hold returns a wrapper that begins its wait when the result arrives. Both end when a
 * reread of the holds file shows the release, and the mutex is held only for each single look at
 * the book.
 */
#include "held_page_calls.h"

#include <glib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace vorla {

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

const char* name_of(CallKind kind) {
  switch (kind) {
    case CallKind::Read:
      return "read";
    case CallKind::Write:
      return "write";
    case CallKind::Named:
      break;
  }
  return "call";
}
const char* name_of(HoldPoint at) { return at == HoldPoint::Start ? "start" : "answer"; }

// Asks `done` on the main loop every few milliseconds until it answers true.
void poll_on_main_loop(std::function<bool()> done) {
  using Poll = std::function<bool()>;
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(kPollInterval.count()),
      [](gpointer poll) { return (*static_cast<Poll*>(poll))() ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE; },
      new Poll(std::move(done)), [](gpointer poll) { delete static_cast<Poll*>(poll); });
}

}  // namespace

HeldPageCalls::HeldPageCalls(std::filesystem::path holds, std::shared_ptr<TestRecord> record)
    : holds_(std::move(holds)), record_(std::move(record)) {}

Responder HeldPageCalls::pass(const PageCall& call, Responder respond) {
  // The earliest matching line wins, whichever point it names: with a start line followed by an
  // answer line for the same call, this takes the start line and leaves the other in the book.
  const std::optional<Hold> hold = take(call, false);
  if (!hold) return respond;
  if (hold->at == HoldPoint::Answer) return hold_answer(*hold, std::move(respond));
  record_held(*hold);
  while (!released(hold->id)) std::this_thread::sleep_for(kPollInterval);
  return respond;
}

Responder HeldPageCalls::pass_answer(const PageCall& call, Responder respond) {
  // This path never sleeps, so a start hold is passed over and stays in the book.
  const std::optional<Hold> hold = take(call, true);
  return hold ? hold_answer(*hold, std::move(respond)) : respond;
}

// The gate serves the whole run: it outlives every answer it holds.
Responder HeldPageCalls::hold_answer(const Hold& hold, Responder respond) {
  // The hold is captured by copy because the caller's own is a local that is gone when the result
  // arrives.
  return [this, hold, respond](CommandResult result) {
    record_held(hold);
    poll_on_main_loop([this, id = hold.id, respond, result = std::make_shared<CommandResult>(std::move(result))] {
      if (!released(id)) return false;
      respond(std::move(*result));
      return true;
    });
  };
}

void HeldPageCalls::read_holds() {
  std::ifstream in(holds_, std::ios::binary);
  book_.read(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::optional<Hold> HeldPageCalls::take(const PageCall& call, bool answer_only) {
  const std::lock_guard lock(mutex_);
  read_holds();
  return book_.take(call, answer_only);
}

// Ids stay released, so a release line written before its hold is taken ends the wait at the first
// check.
bool HeldPageCalls::released(const std::string& id) {
  const std::lock_guard lock(mutex_);
  read_holds();
  return book_.released(id);
}

void HeldPageCalls::record_held(const Hold& hold) {
  // The record uses the same key for the target as the hold line did.
  const bool named = hold.call.kind == CallKind::Named;
  record_->append({{"kind", "held"},
                   {"id", hold.id},
                   {"command", name_of(hold.call.kind)},
                   {named ? "name" : "path", hold.call.target},
                   {"at", name_of(hold.at)}});
}

}  // namespace vorla
