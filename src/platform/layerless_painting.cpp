/*
 * Sets WebKit's hardware acceleration policy to never on the caller's settings.
 */
#include "layerless_painting.h"

namespace vorla {

void paint_without_layers(WebKitSettings* settings) {
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace vorla
