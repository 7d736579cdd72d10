/*
 * Copies a rectangle of the back buffer into memory and swaps its rows in place, outermost pair
 * first.
 */
#include "platform/capture/ReadScreen.h"

#include <algorithm>
#include <epoxy/gl.h>

namespace wopple {

RgbImage ReadScreen(int x, int y, int width, int height) {
  RgbImage image;
  if (width <= 0 || height <= 0) return image;
  image.width = width;
  image.height = height;
  image.rgb.resize(static_cast<size_t>(width) * height * 3);
  // Rows must be packed without padding: at GL's default alignment of 4, a 5-pixel row of 15 bytes
  // would take 16 and shift every row after it.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, width, height, GL_RGB, GL_UNSIGNED_BYTE, image.rgb.data());
  // GL hands rows bottom first.
  const size_t row = static_cast<size_t>(width) * 3;
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(image.rgb.begin() + top * row, image.rgb.begin() + (top + 1) * row,
                     image.rgb.begin() + bottom * row);
  return image;
}

}  // namespace wopple
