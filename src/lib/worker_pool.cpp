/*
 * Tasks wait in a queue that the pool shares with detached workers, which hold the state alive and
 * may therefore outlast the pool.
 */
#include "worker_pool.h"

#include <system_error>
#include <thread>

namespace vorla {

WorkerPool::WorkerPool(std::size_t limit) : state_(std::make_shared<State>()) { state_->limit = limit; }

void WorkerPool::post(std::function<void()> task) {
  const std::lock_guard lock(state_->mutex);
  state_->waiting.push_back(std::move(task));
  if (state_->running >= state_->limit) return;
  try {
    std::thread([state = state_] { work(state); }).detach();
    // The new worker's first step needs the lock held here, so it cannot lower `running` before it
    // has been counted.
    ++state_->running;
  } catch (const std::system_error&) {
    if (state_->running > 0) return;  // a running worker takes it in turn
    state_->waiting.pop_back();
    throw;
  }
}

void WorkerPool::work(const std::shared_ptr<State>& state) {
  for (;;) {
    std::function<void()> task;
    {
      const std::lock_guard lock(state->mutex);
      if (state->waiting.empty()) {
        --state->running;
        return;
      }
      task = std::move(state->waiting.front());
      state->waiting.pop_front();
    }
    task();
  }
}

}  // namespace vorla
