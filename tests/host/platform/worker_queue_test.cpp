#include "worker_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vorla {
namespace {

using namespace std::chrono_literals;

// Stands in for the main loop: holds what was posted until the test runs it.
class FakeMainLoop {
 public:
  WorkerQueue::PostToMain poster() {
    return [this](std::function<void()> task) {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
      posted_.notify_all();
    };
  }

  // Waits until `count` tasks were posted in all.
  bool await_posted(std::size_t count) {
    std::unique_lock lock(mutex_);
    return posted_.wait_for(lock, 10s, [&] { return tasks_.size() + ran_ >= count; });
  }

  // Runs what was posted, newest first: the queue must not depend on the loop's order.
  void run_newest_first() {
    std::vector<std::function<void()>> tasks;
    {
      const std::lock_guard lock(mutex_);
      tasks.swap(tasks_);
      ran_ += tasks.size();
    }
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) (*task)();
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::vector<std::function<void()>> tasks_;
  std::size_t ran_ = 0;
};

TEST(WorkerQueue, JobsRunOffTheCallingThreadAndTheirStepsRunOnTheLoopInTheOrderHandedOver) {
  FakeMainLoop loop;
  std::string steps;
  std::vector<std::thread::id> workers;
  {
    WorkerQueue queue(loop.poster());
    for (const char name : std::string("abc")) {
      queue.run([&, name]() -> std::function<void()> {
        workers.push_back(std::this_thread::get_id());
        return [&, name] { steps += name; };
      });
    }
    ASSERT_TRUE(loop.await_posted(3));
    EXPECT_EQ(steps, "");  // nothing runs on the loop's thread until the loop runs it
    loop.run_newest_first();
  }
  EXPECT_EQ(steps, "abc");
  ASSERT_EQ(workers.size(), 3u);
  EXPECT_NE(workers[0], std::this_thread::get_id());
}

TEST(WorkerQueue, HandingOverALongJobReturnsAtOnce) {
  FakeMainLoop loop;
  std::mutex gate;
  std::unique_lock closed(gate);
  bool done = false;
  WorkerQueue queue(loop.poster());
  const auto start = std::chrono::steady_clock::now();
  queue.run([&]() -> std::function<void()> {
    const std::lock_guard opened(gate);  // waits for the test to open the gate
    return [&] { done = true; };
  });
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  closed.unlock();
  ASSERT_TRUE(loop.await_posted(1));
  loop.run_newest_first();
  EXPECT_TRUE(done);
}

TEST(WorkerQueue, JobsHandedOverBeforeItGoesStillFinish) {
  FakeMainLoop loop;
  std::string steps;
  {
    WorkerQueue queue(loop.poster());
    for (const char name : std::string("xyz")) {
      queue.run([&, name]() -> std::function<void()> {
        std::this_thread::sleep_for(5ms);
        return [&, name] { steps += name; };
      });
    }
  }
  ASSERT_TRUE(loop.await_posted(3));
  loop.run_newest_first();
  EXPECT_EQ(steps, "xyz");
}

}  // namespace
}  // namespace vorla
