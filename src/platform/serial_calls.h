#pragma once

#include <deque>
#include <functional>

namespace vorla {

// Runs the page's calls one at a time, in the order they came. A message box or a file
// chooser runs a nested main loop, in which further calls can arrive; those wait until the
// running call has returned. Main thread only.
class SerialCalls {
 public:
  void run(std::function<void()> call);

 private:
  std::deque<std::function<void()>> waiting_;
  bool running_ = false;
};

}  // namespace vorla
