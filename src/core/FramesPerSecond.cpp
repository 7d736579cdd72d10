#include "core/FramesPerSecond.h"

#include <cmath>

#include "platform/engine/World.h"

namespace wopple {

void FramesPerSecond::Update() {
  const float frame = world().time().deltaTime;
  elapsedTime += frame;
  if (elapsedTime < 0.5f) return;
  elapsedTime = 0;
  deltaTime += (frame - deltaTime) * 0.1f;  // one sample every half second
  // A smoothed time of nothing would show no number worth reading.
  if (fpsText && deltaTime > 0) fpsText->SetText(std::to_string(static_cast<int>(std::ceil(1.0f / deltaTime))));
}

}  // namespace wopple
