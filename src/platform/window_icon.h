#pragma once

#include <span>

namespace vorla {

// icons/icon.png, compiled into the program.
std::span<const unsigned char> window_icon_png();

}  // namespace vorla
