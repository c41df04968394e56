#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace vorla {

// Takes work off the main loop without reordering it: each job runs on one worker thread, in
// the order the jobs were handed over, and the step it answers runs back on the main loop in
// that same order. The page's calls are read this way (turning a large argument into JSON
// takes long) and still reach their commands in the order they were sent.
class WorkerQueue {
 public:
  // Work done on the worker; answers what is left to do on the main loop. It must not throw.
  using Job = std::function<std::function<void()>()>;
  // Hands a task to the main loop (post_to_main_loop); any thread may call it.
  using PostToMain = std::function<void(std::function<void()>)>;

  explicit WorkerQueue(PostToMain post_to_main);
  // Waits for the jobs handed over; their main-loop steps still run afterwards, so a job
  // that answers someone always does.
  ~WorkerQueue();
  WorkerQueue(const WorkerQueue&) = delete;
  WorkerQueue& operator=(const WorkerQueue&) = delete;

  void run(Job job);

 private:
  struct State;
  static void work(const std::shared_ptr<State>& state);
  static void finish_on_main(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  std::thread worker_;
};

}  // namespace vorla
