/*
 * Checks that paint_without_layers sets WebKit's hardware acceleration policy to never; the first
 * assertion makes sure the policy did not start that way, or the last would prove nothing.
 */
#include "layerless_painting.h"

#include <gtest/gtest.h>

#include "gobject_ptr.h"

namespace vorla {
namespace {

TEST(LayerlessPainting, TheViewNeverComposites) {
  const GObjectPtr<WebKitSettings> settings(webkit_settings_new());
  ASSERT_NE(webkit_settings_get_hardware_acceleration_policy(settings.get()), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER)
      << "WebKit composites when it sees fit by default";

  paint_without_layers(settings.get());

  EXPECT_EQ(webkit_settings_get_hardware_acceleration_policy(settings.get()), WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace
}  // namespace vorla
