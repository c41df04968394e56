#include "main_loop.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace vorla {
namespace {

TEST(MainLoop, ATaskPostedFromAWorkerRunsOnTheMainThreadOnly) {
  std::atomic<int> runs{0};
  std::thread::id ran_on;
  // The main thread is not iterating its loop meanwhile, so the worker could take the
  // main context itself: the task must still wait for the main thread.
  std::thread worker([&] {
    post_to_main_loop([&] {
      ran_on = std::this_thread::get_id();
      ++runs;
    });
  });
  worker.join();
  EXPECT_EQ(runs, 0);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (runs == 0 && std::chrono::steady_clock::now() < deadline) g_main_context_iteration(nullptr, FALSE);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ran_on, std::this_thread::get_id());
}

}  // namespace
}  // namespace vorla
