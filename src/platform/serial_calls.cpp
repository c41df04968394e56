#include "serial_calls.h"

namespace vorla {

void SerialCalls::run(std::function<void()> call) {
  waiting_.push_back(std::move(call));
  if (running_) return;
  running_ = true;
  while (!waiting_.empty()) {
    std::function<void()> next = std::move(waiting_.front());
    waiting_.pop_front();
    next();
  }
  running_ = false;
}

}  // namespace vorla
