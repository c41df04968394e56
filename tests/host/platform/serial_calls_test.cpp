#include "serial_calls.h"

#include <gtest/gtest.h>

#include <string>

namespace vorla {
namespace {

TEST(SerialCalls, ACallArrivingDuringAnotherWaitsForIt) {
  SerialCalls calls;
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

}  // namespace
}  // namespace vorla
