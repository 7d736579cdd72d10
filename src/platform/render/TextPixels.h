#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wopple {

// Pixels made on the CPU for a texture: RGBA rows from the top. Texts come as white glyphs in
// the alpha channel, which the drawer tints.
struct TextPixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // Something to upload: a size and all of its pixels (an empty text or a broken sprite is not).
  bool complete() const {
    return width > 0 && height > 0 && rgba.size() >= static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  }
};

}  // namespace wopple
