/*
 * Checks that a drag's URIs are granted only once both its data and its drop have come, in either
 * order. A drag is known by its address, so the ints serve as identities and their values play no
 * part.
 */
#include "drop_tracker.h"

#include <gtest/gtest.h>

namespace vorla {
namespace {

using Uris = std::vector<std::string>;

TEST(DropTracker, HoveringGrantsNothing) {
  DropTracker tracker;
  int drag = 0;
  EXPECT_EQ(tracker.data_received(&drag, {"file:///a"}), Uris{});
  EXPECT_EQ(tracker.data_received(&drag, {"file:///a"}), Uris{});
}

TEST(DropTracker, ADropGrantsItsDataWhicheverComesFirst) {
  DropTracker tracker;
  int first = 0;
  int second = 0;
  tracker.data_received(&first, {"file:///a"});
  EXPECT_EQ(tracker.dropped(&first), Uris{"file:///a"});
  EXPECT_EQ(tracker.dropped(&first), Uris{});  // granted once

  // The drop comes first and grants nothing yet; data_received then returns the URIs itself.
  EXPECT_EQ(tracker.dropped(&second), Uris{});
  EXPECT_EQ(tracker.data_received(&second, {"file:///b", "file:///c"}), (Uris{"file:///b", "file:///c"}));
}

TEST(DropTracker, AnotherDragsDataIsNotGranted) {
  DropTracker tracker;
  int hovered = 0;
  int dropped = 0;
  tracker.data_received(&hovered, {"file:///hovered"});
  EXPECT_EQ(tracker.dropped(&dropped), Uris{});
  EXPECT_EQ(tracker.data_received(&dropped, {"file:///dropped"}), Uris{"file:///dropped"});
}

}  // namespace
}  // namespace vorla
