/*
 * Checks that work runs on another thread with at least the stack asked for, and that a failed
 * start is reported. The results are read right after the call, so it must return only once the
 * work is done.
 */
#include "large_stack_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace vorla {
namespace {

TEST(LargeStackThread, RunsTheWorkOnAThreadWithTheAskedStack) {
  std::size_t stack_size = 0;
  pthread_t worker{};
  const auto error = run_on_thread_with_stack(kContextThreadStackSize, [&] {
    worker = pthread_self();
    pthread_attr_t attributes;
    pthread_getattr_np(pthread_self(), &attributes);
    pthread_attr_getstacksize(&attributes, &stack_size);
    pthread_attr_destroy(&attributes);
  });
  EXPECT_EQ(error, std::nullopt);
  EXPECT_EQ(kContextThreadStackSize, 8388608u);
  EXPECT_GE(stack_size, kContextThreadStackSize);
  EXPECT_FALSE(pthread_equal(worker, pthread_self()));
}

TEST(LargeStackThread, AnImpossibleStackIsReported) {
  bool ran = false;
  // One byte is below the smallest stack a thread may have.
  const auto error = run_on_thread_with_stack(1, [&] { ran = true; });
  EXPECT_TRUE(error);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace vorla
