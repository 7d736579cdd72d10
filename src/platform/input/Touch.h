#pragma once
#include "platform/engine/Math.h"

namespace wopple {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const char* TouchPhaseName(TouchPhase phase);

// One finger on the screen as it is this frame. Positions are screen pixels with the origin at
// the bottom-left corner and +y up.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Canceled;
  Vec2 position{0};
  Vec2 deltaPosition{0};  // movement since the previous frame
};

}  // namespace wopple
