#include "app/autopilot/Finger.h"

#include <cmath>

#include "platform/input/Input.h"

namespace wopple {

namespace {
constexpr int kFinger = 0;
// The finger is put down again in the middle before it would leave this band of the screen.
constexpr float kEdgeShare = 0.08f;
}  // namespace

void Finger::Update(Input& input) {
  if (!tapping_) return;
  input.InjectTouch(TouchPhase::Ended, at_, kFinger);
  tapping_ = false;
  down_ = false;
}

void Finger::Lift(Input& input) {
  if (!down_ || tapping_) return;
  input.InjectTouch(TouchPhase::Ended, at_, kFinger);
  down_ = false;
}

void Finger::Slide(Input& input, float pixels) {
  if (tapping_) return;
  const Vec2 screen = input.screenSize();
  const Vec2 middle{screen.x * 0.5f, screen.y * 0.35f};
  if (!down_) {
    at_ = middle;
    input.InjectTouch(TouchPhase::Began, at_, kFinger);
    down_ = true;
    return;
  }
  const float next = at_.x + pixels;
  const bool offEdge = next < screen.x * kEdgeShare || next > screen.x * (1 - kEdgeShare);
  // Far from the middle and not steering: put the finger back in the middle while it costs nothing.
  const bool idleAway = std::abs(pixels) < 0.5f && std::abs(at_.x - middle.x) > screen.x * 0.25f;
  if (offEdge || idleAway) {
    Lift(input);
    return;
  }
  if (pixels == 0) return;  // a finger held still reports itself stationary
  at_.x = next;
  input.InjectTouch(TouchPhase::Moved, at_, kFinger);
}

bool Finger::Tap(Input& input, Vec2 at) {
  if (tapping_ || down_) return false;
  at_ = at;
  input.InjectTouch(TouchPhase::Began, at_, kFinger);
  tapping_ = true;
  down_ = true;
  return true;
}

}  // namespace wopple
