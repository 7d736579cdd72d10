#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/capture/RgbImage.h"
#include "platform/engine/World.h"
#include "platform/window/Presentation.h"

namespace wopple::testing {

// A world drawn offscreen (SDL's offscreen driver, Mesa) at a given size: build a scene in
// `world`, then Frame() draws one frame and returns the picture.
struct Offscreen {
  World world{1};
  std::unique_ptr<Presentation> presentation;

  explicit Offscreen(int width = 200, int height = 200) {
    PresentationOptions o;
    o.offscreen = true;
    o.width = width;
    o.height = height;
    presentation = Presentation::Open(world, o);
  }
  RgbImage Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) presentation->RunFrame();
    return presentation->CaptureScreen();
  }
};

// 0..255 per channel of a colour given in 0..1.
inline std::string Rgb255(const uint8_t* p) {
  return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ")";
}

// The pixel at (x, y) from the top-left is `expected` within `tolerance` steps of 255.
inline ::testing::AssertionResult PixelIs(const RgbImage& image, int x, int y, const Color& expected,
                                          int tolerance = 3) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height)
    return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is outside the picture";
  const uint8_t* p = image.At(x, y);
  const float want[3] = {expected.r, expected.g, expected.b};
  for (int i = 0; i < 3; ++i)
    if (std::abs(p[i] - std::lround(want[i] * 255)) > tolerance)
      return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << Rgb255(p) << ", expected ("
                                           << std::lround(want[0] * 255) << ", " << std::lround(want[1] * 255) << ", "
                                           << std::lround(want[2] * 255) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace wopple::testing
