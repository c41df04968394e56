/*
 * Matches each file call against the book of holds and, on a hit, either blocks the calling thread
 * or wraps the responder so that the result waits on the main loop. Both ways reread the holds
 * file at each poll until the hold's id is released. One mutex guards the book and is free between
 * polls, so other calls can be matched meanwhile.
 */
#include "held_file_commands.h"

#include <glib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace vorla {

namespace {

constexpr std::chrono::milliseconds kPollInterval{5};

const char* name_of(FileCommand command) { return command == FileCommand::Read ? "read" : "write"; }
const char* name_of(HoldPoint at) { return at == HoldPoint::Start ? "start" : "answer"; }

// Asks `done` on the main loop every few milliseconds until it answers true.
void poll_on_main_loop(std::function<bool()> done) {
  using Poll = std::function<bool()>;
  // The source goes to the default main context whichever thread calls this; the destroy notify
  // deletes the heap copy once the poll has returned true.
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(kPollInterval.count()),
      [](gpointer poll) { return (*static_cast<Poll*>(poll))() ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE; },
      new Poll(std::move(done)), [](gpointer poll) { delete static_cast<Poll*>(poll); });
}

}  // namespace

HeldFileCommands::HeldFileCommands(std::filesystem::path holds, std::shared_ptr<TestRecord> record)
    : holds_(std::move(holds)), record_(std::move(record)) {}

Responder HeldFileCommands::pass(const FileCall& call, Responder respond) {
  const std::optional<Hold> hold = take(call);
  if (!hold) return respond;
  if (hold->at == HoldPoint::Start) {
    // Recorded before the wait, so a test can see that the hold took effect and only then write
    // its release.
    record_held(*hold);
    while (!released(hold->id)) std::this_thread::sleep_for(kPollInterval);
    return respond;
  }
  // The gate serves the whole run: it outlives every answer it holds.
  return [this, hold = *hold, respond](CommandResult result) {
    record_held(hold);
    // The shared_ptr keeps the lambda copyable, as std::function requires, without copying the
    // result, which is moved out once because returning true ends the poll.
    poll_on_main_loop([this, id = hold.id, respond, result = std::make_shared<CommandResult>(std::move(result))] {
      if (!released(id)) return false;
      respond(std::move(*result));
      return true;
    });
  };
}

void HeldFileCommands::read_holds() {
  // A file that cannot be opened reads as empty text, which adds no lines.
  std::ifstream in(holds_, std::ios::binary);
  book_.read(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

std::optional<Hold> HeldFileCommands::take(const FileCall& call) {
  const std::lock_guard lock(mutex_);
  read_holds();
  return book_.take(call);
}

bool HeldFileCommands::released(const std::string& id) {
  const std::lock_guard lock(mutex_);
  read_holds();
  return book_.released(id);
}

void HeldFileCommands::record_held(const Hold& hold) {
  record_->append({{"kind", "held"},
                   {"id", hold.id},
                   {"command", name_of(hold.call.command)},
                   {"path", hold.call.path},
                   {"at", name_of(hold.at)}});
}

}  // namespace vorla
