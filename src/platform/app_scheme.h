#pragma once

#include <webkit2/webkit2.h>

#include "asset_server.h"

namespace vorla {

// Serves app://localhost/… from the embedded files. The scheme is secure and CORS-enabled,
// as module scripts and fetch need. `assets` must outlive the context.
void register_app_scheme(WebKitWebContext* context, const AssetServer& assets);

}  // namespace vorla
