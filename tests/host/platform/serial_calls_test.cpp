#include "serial_calls.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "fake_main_loop.h"

namespace vorla {
namespace {

TEST(SerialCalls, ACallArrivingDuringAnotherWaitsForIt) {
  FakeMainLoop loop;
  SerialCalls calls(loop.poster());
  std::string order;
  calls.run([&] {
    order += "a(";
    // As if a nested main loop delivered two more calls while this one still runs.
    calls.run([&] { order += "b"; });
    calls.run([&] { order += "c"; });
    order += ")";
  });
  EXPECT_EQ(order, "a()bc");
  calls.run([&] { order += "d"; });
  EXPECT_EQ(order, "a()bcd");
}

// What the calls did, written from both threads.
class Record {
 public:
  void add(const char* step) {
    const std::lock_guard lock(mutex_);
    text_ += step;
  }
  std::string text() {
    const std::lock_guard lock(mutex_);
    return text_;
  }

 private:
  std::mutex mutex_;
  std::string text_;
};

TEST(SerialCalls, AWorkerCallHoldsLaterCallsBackUntilItsStepRanOnTheLoop) {
  FakeMainLoop loop;
  SerialCalls calls(loop.poster());
  Record order;
  std::promise<void> gate;
  std::shared_future<void> opened = gate.get_future().share();
  std::thread::id worker;
  calls.run_on_worker([&]() -> std::function<void()> {
    opened.wait();  // a long write
    worker = std::this_thread::get_id();
    order.add("A");
    return [&] { order.add("a"); };
  });
  calls.run([&] { order.add("B"); });
  calls.run_on_worker([&]() -> std::function<void()> {
    order.add("C");
    return [&] { order.add("c"); };
  });
  EXPECT_EQ(order.text(), "");  // handing the calls over returned at once; none started behind the first
  gate.set_value();
  ASSERT_TRUE(loop.turn_until([&] { return order.text().size() == 5; }));
  EXPECT_EQ(order.text(), "AaBCc");
  EXPECT_NE(worker, std::this_thread::get_id());
  calls.run([&] { order.add("D"); });  // nothing is running any more: at once
  EXPECT_EQ(order.text(), "AaBCcD");
}

TEST(SerialCalls, TheStepOfAWorkerCallStillRunsWhenTheCallsAreGone) {
  FakeMainLoop loop;
  bool stepped = false;
  {
    SerialCalls calls(loop.poster());
    calls.run_on_worker([&]() -> std::function<void()> { return [&] { stepped = true; }; });
  }  // waits for the worker; its step is still posted
  ASSERT_TRUE(loop.turn_until([&] { return stepped; }));
}

}  // namespace
}  // namespace vorla
