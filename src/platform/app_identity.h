#pragma once

#include <string_view>

#include "app_version.h"

namespace vorla {

// What the program knows about itself; fixed when it is built.
inline constexpr std::string_view kProductName = "vorla-level-builder";
inline constexpr std::string_view kWindowTitle = "Vorla关卡构建器v" VORLA_VERSION_TEXT;
inline constexpr int kWindowWidth = 1200;
inline constexpr int kWindowHeight = 800;

// The page's own origin; nothing else may be shown in the window or talk to the host.
inline constexpr std::string_view kAppScheme = "app";
inline constexpr std::string_view kAppOrigin = "app://localhost";
inline constexpr std::string_view kStartPage = "app://localhost/index.html";

// Whether an address belongs to the app's own origin.
constexpr bool is_app_origin_uri(std::string_view uri) {
  return uri.starts_with(kAppOrigin) && (uri.size() == kAppOrigin.size() || uri[kAppOrigin.size()] == '/');
}

}  // namespace vorla
