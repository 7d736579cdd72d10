#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wopple {

// A picture of the screen: 8-bit red, green, blue, no alpha, rows from the top.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3 bytes

  bool empty() const { return width <= 0 || height <= 0; }
  // (x, y) from the top-left; no bounds check beyond the caller's.
  const uint8_t* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

}  // namespace wopple
