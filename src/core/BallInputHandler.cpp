/*
 * Computes horizontalInput each frame, from the first touch if there is one and otherwise from the
 * keys. Compute measures travel from lastTouchPos and then moves it on, so a value covers just the
 * travel since the previous reading.
 */
#include "core/BallInputHandler.h"

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace wopple {

Vec2 BallInputHandler::ToViewport(Vec2 screen) const {
  const Input& input = *world().GetService<Input>();
  if (const Camera* camera = Camera::Main(world()))
    return Vec2(camera->ScreenToViewportPoint(Vec3(screen, 0), input.screenSize()));
  return input.ScreenToViewport(screen);
}

void BallInputHandler::Compute(Vec2 screen) {
  currTouchPos = Vec3(ToViewport(screen), 0);
  // Moving from 0.40 to 0.45 of the width gives 0.05 at a smoothnessValue of 1.
  horizontalInput = (currTouchPos.x - lastTouchPos.x) * smoothnessValue;
  lastTouchPos = currTouchPos;
}

void BallInputHandler::SteerByKeys() {
  const Input& input = *world().GetService<Input>();
  const bool left = input.GetKey(Key::Left) || input.GetKey(Key::A);
  const bool right = input.GetKey(Key::Right) || input.GetKey(Key::D);
  const float direction = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
  if (left || right) {
    // The travel a finger moving steadily would make in this frame.
    horizontalInput = direction * keyboardTravel * world().time().deltaTime * smoothnessValue;
    keySteering = true;
  } else if (keySteering) {
    horizontalInput = 0;  // releasing the key is lifting the finger
    keySteering = false;
  }
}

void BallInputHandler::Update() {
  const Input* input = world().GetService<Input>();
  if (!input) return;
  if (input->touchCount() == 0) {
    SteerByKeys();
    return;
  }
  const Touch touch = input->GetTouch(0);
  switch (touch.phase) {
    case TouchPhase::Began:
      // Starting from the finger's own position makes the first travel zero; otherwise the jump
      // from the last touch would steer the ball.
      lastTouchPos = Vec3(ToViewport(touch.position), 0);
      isTouchRunning = true;
      Compute(touch.position);
      break;
    case TouchPhase::Ended:
      isTouchRunning = false;
      horizontalInput = 0;
      break;
    default:
      // A touch whose start was not seen has no matching lastTouchPos, so it steers nothing.
      if (isTouchRunning) Compute(touch.position);
      else horizontalInput = 0;
      break;
  }
}

}  // namespace wopple
