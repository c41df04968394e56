#pragma once

#include <array>
#include <string_view>

namespace vorla {

// The page's one font list, as frontend/shell/appFont.css names it (a host test keeps the two alike).
inline constexpr std::array<std::string_view, 5> kAppFontStack = {"-apple-system", "BlinkMacSystemFont", "Segoe UI",
                                                                  "Roboto", "sans-serif"};

}  // namespace vorla
