#pragma once
#include <cstdint>
#include <vector>

namespace wopple {

// Pixels made on the CPU for a texture: RGBA rows from the top. Texts come as white glyphs in
// the alpha channel, which the drawer tints.
struct TextPixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

}  // namespace wopple
