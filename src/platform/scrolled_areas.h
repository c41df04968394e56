#pragma once

#include <webkit2/webkit2.h>

namespace vorla {

// Paints every scrolled area of the page into the page itself instead of onto a compositing
// layer of its own. Without a GPU, WebKit composites its layers through a software GL renderer
// that compiles a program the first time it draws a layer in a new way (a scrolled area clipped
// to rounded corners, a text box that scrolls): half a second each, which held the first paint
// of a page. Painted with the page, a scrolled area needs none of them.
void paint_scrolled_areas_in_page(WebKitSettings* settings);

}  // namespace vorla
