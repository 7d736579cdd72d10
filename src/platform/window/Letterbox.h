#pragma once

namespace wopple {

// Where the game's screen lies in the window's drawable, in pixels from the bottom-left.
struct ScreenRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// A portrait window (or a square one) is all screen: the interface's scaler adapts to its shape.
// A landscape window shows the portrait game centred at full height, `portraitAspect` (width over
// height) wide, with black bars either side, never stretched.
ScreenRect FitScreen(int drawableWidth, int drawableHeight, double portraitAspect = 9.0 / 16.0);

}  // namespace wopple
