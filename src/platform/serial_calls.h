#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "worker_queue.h"

namespace vorla {

// Runs the page's calls one at a time, in the order they came: a call starts once the one
// before it has answered. A call that shows a dialog or touches the window runs on the main
// thread; one that only reads, writes and serialises (a save of megabytes) runs on a worker,
// so the window keeps answering meanwhile. A message box or a file chooser runs a nested main
// loop, in which further calls can arrive; those wait until the running call has returned.
// Main thread only.
class SerialCalls {
 public:
  explicit SerialCalls(WorkerQueue::PostToMain post_to_main);

  // A call that needs the main thread.
  void run(std::function<void()> call);
  // A call whose work runs on the worker; the step it answers (maybe empty) runs back on the
  // main loop before the next call starts.
  void run_on_worker(WorkerQueue::Job work);

 private:
  struct Call {
    std::function<void()> on_main;
    WorkerQueue::Job on_worker;
  };
  struct State {
    std::deque<Call> waiting;
    bool running = false;
  };
  static void run_waiting(const std::shared_ptr<State>& state, WorkerQueue& worker);
  void add(Call call);

  // Shared with the steps the worker posts, which outlive nothing: a step of calls that are
  // gone does nothing.
  std::shared_ptr<State> state_ = std::make_shared<State>();
  WorkerQueue worker_;
};

}  // namespace vorla
