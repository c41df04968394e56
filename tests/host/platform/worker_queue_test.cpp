/*
 * Checks a queue that runs jobs off the calling thread and posts the step each job returns to a
 * main loop. The fake loop runs nothing until told to, which lets the tests look at the state
 * between a job's end and its step. Destroying the queue waits for the jobs, not for their steps.
 */
#include "worker_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fake_main_loop.h"

namespace vorla {
namespace {

using namespace std::chrono_literals;

TEST(WorkerQueue, JobsRunOffTheCallingThreadAndTheirStepsRunOnTheLoopInTheOrderHandedOver) {
  FakeMainLoop loop;
  std::string steps;
  std::vector<std::thread::id> workers;
  {
    WorkerQueue queue(loop.poster());
    for (const char name : std::string("abc")) {
      // The name is captured by value, as the loop variable is gone by the time the job and its
      // step run.
      queue.run([&, name]() -> std::function<void()> {
        workers.push_back(std::this_thread::get_id());
        return [&, name] { steps += name; };
      });
    }
    ASSERT_TRUE(loop.await_posted(3));
    EXPECT_EQ(steps, "");  // nothing runs on the loop's thread until the loop runs it
    // Running the posted calls newest first would give "cba" if each carried its own step; "abc"
    // shows the order does not rest on the loop's.
    loop.run_newest_first();
  }
  EXPECT_EQ(steps, "abc");
  ASSERT_EQ(workers.size(), 3u);
  EXPECT_NE(workers[0], std::this_thread::get_id());
}

TEST(WorkerQueue, HandingOverALongJobReturnsAtOnce) {
  FakeMainLoop loop;
  std::mutex gate;
  // The test holds the gate while handing the job over, so the job cannot end before run()
  // returns.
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

// The sleeps make it likely that jobs are still waiting when the queue is destroyed; all three
// steps must arrive regardless.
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
