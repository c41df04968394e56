#pragma once

#include <string>
#include <vector>

namespace vorla {

// Tells when files dragged over the window were really dropped. WebKit asks for a drag's
// data while it hovers as well as at the drop, and the drop may come before or after its
// data; only a drop's data may widen the file-system scope.
class DropTracker {
 public:
  // The URIs to grant now: those of `drag` once it has been dropped, else none.
  std::vector<std::string> data_received(const void* drag, std::vector<std::string> uris);
  std::vector<std::string> dropped(const void* drag);

 private:
  std::vector<std::string> take();

  const void* drag_ = nullptr;
  std::vector<std::string> uris_;
  bool dropped_ = false;
};

}  // namespace vorla
