#pragma once

#include <webkit2/webkit2.h>

namespace vorla {

// Draws the page without compositing layers. Without a GPU, WebKit composites its layers through
// a software GL renderer: it compiles a program the first time it draws a layer in a new way (a
// scrolled area clipped to rounded corners, a message fading in, a button easing its opacity), and
// it uploads and blends every repainted tile of the window at each frame. Painting the page in
// place spares a page switch both.
void paint_without_layers(WebKitSettings* settings);

}  // namespace vorla
