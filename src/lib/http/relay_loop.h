#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "command_result.h"
#include "http_client.h"

namespace vorla::http {

// What the relay's calls in progress may hold together.
struct RelayBounds {
  std::size_t max_calls = 64;
  std::size_t max_body_bytes = std::size_t{256} << 20;  // of all response bodies being read
};

// Runs every relay call on one thread with one libcurl multi handle: a call that waits for
// a silent server holds a socket, never a thread, so the calls made after it go on at once.
// The thread starts when work comes and ends when none is left, so an idle program keeps
// none, and nothing waits for it at exit.
class RelayLoop {
 public:
  using Done = std::function<void(CommandResult)>;

  explicit RelayLoop(RelayBounds bounds = {});

  // Runs the call; `done` gets its answer once, on the loop's thread, or at once on this
  // thread when the call cannot start (too many in progress, no thread for the loop).
  void submit(std::unique_ptr<TextFetch> fetch, Done done);

  // The loop of the program's relay calls.
  static RelayLoop& shared();

 private:
  struct State;
  static void run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace vorla::http
