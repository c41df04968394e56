/*
 * Pairs a drag's URIs with its drop in either order: each half is stored under the drag's pointer,
 * and whichever comes second hands the URIs out through take.
 */
#include "drop_tracker.h"

namespace vorla {

std::vector<std::string> DropTracker::data_received(const void* drag, std::vector<std::string> uris) {
  if (drag != drag_) dropped_ = false;
  drag_ = drag;
  uris_ = std::move(uris);
  return dropped_ ? take() : std::vector<std::string>{};
}

std::vector<std::string> DropTracker::dropped(const void* drag) {
  if (drag != drag_) uris_.clear();
  drag_ = drag;
  dropped_ = true;
  // With no data yet the drop stays pending, and the next data_received for this drag grants at
  // once.
  return uris_.empty() ? std::vector<std::string>{} : take();
}

std::vector<std::string> DropTracker::take() {
  std::vector<std::string> granted = std::move(uris_);
  uris_.clear();
  drag_ = nullptr;
  dropped_ = false;
  return granted;
}

}  // namespace vorla
