#include "worker_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

namespace vorla {

struct WorkerQueue::State {
  PostToMain post_to_main;
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> waiting;                     // for the worker
  std::deque<std::function<void()>> finished;  // for the main loop, in order
  bool stopping = false;
};

WorkerQueue::WorkerQueue(PostToMain post_to_main) : state_(std::make_shared<State>()) {
  state_->post_to_main = std::move(post_to_main);
  worker_ = std::thread([state = state_] { work(state); });
}

WorkerQueue::~WorkerQueue() {
  {
    const std::lock_guard lock(state_->mutex);
    state_->stopping = true;
  }
  state_->wake.notify_one();
  worker_.join();
}

void WorkerQueue::run(Job job) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->waiting.push_back(std::move(job));
  }
  state_->wake.notify_one();
}

void WorkerQueue::work(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  for (;;) {
    state->wake.wait(lock, [&] { return state->stopping || !state->waiting.empty(); });
    if (state->waiting.empty()) return;  // stopping, with nothing left
    Job job = std::move(state->waiting.front());
    state->waiting.pop_front();
    lock.unlock();
    std::function<void()> then = job();
    job = nullptr;  // what it held goes here, off the main loop
    lock.lock();
    state->finished.push_back(std::move(then));
    lock.unlock();
    // Each step posted runs the oldest finished one: the order never depends on the loop's.
    state->post_to_main([state] { finish_on_main(state); });
    lock.lock();
  }
}

void WorkerQueue::finish_on_main(const std::shared_ptr<State>& state) {
  std::function<void()> next;
  {
    const std::lock_guard lock(state->mutex);
    if (state->finished.empty()) return;
    next = std::move(state->finished.front());
    state->finished.pop_front();
  }
  if (next) next();
}

}  // namespace vorla
