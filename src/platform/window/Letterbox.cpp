/*
 * Places the game's screen in the drawable: 1920x1080 at 9:16 gives width lround(607.5) = 608 and
 * x = 656.
 */
#include "platform/window/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace wopple {

ScreenRect FitScreen(int w, int h, double portraitAspect) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (w <= h) return {0, 0, w, h};
  const int width = std::clamp(static_cast<int>(std::lround(h * std::clamp(portraitAspect, 0.1, 1.0))), 1, w);
  return {(w - width) / 2, 0, width, h};
}

}  // namespace wopple
