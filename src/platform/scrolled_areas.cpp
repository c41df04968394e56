/*
 * Switches off one WebKit feature, found by its identifier, in the given settings.
 */
#include "scrolled_areas.h"

#include <memory>

namespace vorla {

namespace {

// WebKit's name for giving each scrolled area a layer of its own.
constexpr char kLayerPerScrolledArea[] = "AsyncOverflowScrolling";

struct FeatureListUnref {
  void operator()(WebKitFeatureList* list) const { webkit_feature_list_unref(list); }
};

}  // namespace

void paint_scrolled_areas_in_page(WebKitSettings* settings) {
  // The caller owns this list, while its entries are borrowed from it, so it has to stay alive
  // until the loop is done.
  const std::unique_ptr<WebKitFeatureList, FeatureListUnref> features(webkit_settings_get_all_features());
  for (gsize index = 0; index < webkit_feature_list_get_length(features.get()); ++index) {
    WebKitFeature* feature = webkit_feature_list_get(features.get(), index);
    // If this WebKit lists no feature of that name, the settings stay as they were.
    if (g_strcmp0(webkit_feature_get_identifier(feature), kLayerPerScrolledArea) == 0) {
      webkit_settings_set_feature_enabled(settings, feature, FALSE);
    }
  }
}

}  // namespace vorla
