#pragma once
#include "platform/capture/RgbImage.h"

namespace wopple {

// Reads a rectangle of the frame drawn so far (the back buffer, before it is shown) into an RGB
// image of exactly that size, rows turned to run from the top. x, y from the drawable's
// bottom-left. Needs the GL context current; empty for a non-positive size.
RgbImage ReadScreen(int x, int y, int width, int height);

}  // namespace wopple
