/*
 * Compares the WebKit features switched on in a settings object before and after the call that
 * changes how scrolled areas are painted, and expects exactly one to be gone.
 */
#include "scrolled_areas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gobject_ptr.h"

namespace vorla {
namespace {

struct FeatureListUnref {
  void operator()(WebKitFeatureList* list) const { webkit_feature_list_unref(list); }
};

// The names of the features `settings` has switched on, in WebKit's order.
std::string enabled_features(WebKitSettings* settings) {
  // The list is owned by the caller and released through the deleter above; the features read from
  // it are borrowed.
  const std::unique_ptr<WebKitFeatureList, FeatureListUnref> features(webkit_settings_get_all_features());
  std::string names;
  for (gsize index = 0; index < webkit_feature_list_get_length(features.get()); ++index) {
    WebKitFeature* feature = webkit_feature_list_get(features.get(), index);
    if (webkit_settings_get_feature_enabled(settings, feature))
      names += std::string(webkit_feature_get_identifier(feature)) + ' ';
  }
  return names;
}

TEST(ScrolledAreas, OnlyTheLayerPerScrolledAreaIsSwitchedOff) {
  const GObjectPtr<WebKitSettings> settings(webkit_settings_new());
  std::string before = enabled_features(settings.get());
  // The trailing space ends the name, so a longer name that begins the same way does not match.
  const auto at = before.find("AsyncOverflowScrolling ");
  ASSERT_NE(at, std::string::npos) << "WebKit gives scrolled areas layers of their own by default";

  paint_scrolled_areas_in_page(settings.get());

  // Cuts the one name out of the earlier text; a change to any other feature would make the two
  // strings differ.
  EXPECT_EQ(enabled_features(settings.get()), before.erase(at, std::string("AsyncOverflowScrolling ").size()));
}

}  // namespace
}  // namespace vorla
