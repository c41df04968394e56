#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

#include "worker_queue.h"

namespace vorla {

// Stands in for the main loop: holds what workers posted until the test runs it.
class FakeMainLoop {
 public:
  WorkerQueue::PostToMain poster() {
    return [this](std::function<void()> task) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      posted_.notify_all();
    };
  }

  // Runs posted tasks, waiting for each, until `done` holds; false when none came in time.
  bool turn_until(const std::function<bool()>& done) {
    while (!done()) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        if (!posted_.wait_for(lock, kPatience, [&] { return !tasks_.empty(); })) return false;
        task = std::move(tasks_.front());
        tasks_.pop_front();
        ++ran_;
      }
      task();
    }
    return true;
  }

  // Waits until `count` tasks were posted in all.
  bool await_posted(std::size_t count) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, kPatience, [&] { return tasks_.size() + ran_ >= count; });
  }

  // Runs what was posted, newest first: a queue must not depend on the loop's order.
  void run_newest_first() {
    std::deque<std::function<void()>> tasks;
    {
      const std::lock_guard lock(mutex_);
      tasks.swap(tasks_);
      ran_ += tasks.size();
    }
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) (*task)();
  }

 private:
  static constexpr std::chrono::seconds kPatience{10};
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<std::function<void()>> tasks_;
  std::size_t ran_ = 0;
};

}  // namespace vorla
