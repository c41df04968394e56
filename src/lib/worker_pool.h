#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace vorla {

// Runs tasks on at most `limit` threads at once; the others wait their turn, in the order
// they came. Threads start when work comes and end when none is left, so an idle program
// keeps none, and nothing waits for them at exit.
class WorkerPool {
 public:
  explicit WorkerPool(std::size_t limit);

  // Throws std::system_error when no thread could be started and none is running to take
  // the task later; the task is not run then.
  void post(std::function<void()> task);

 private:
  struct State {
    std::mutex mutex;
    std::deque<std::function<void()>> waiting;
    std::size_t running = 0;
    std::size_t limit;
  };
  static void work(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
};

}  // namespace vorla
