#include "balls/BallInputHandler.h"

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

void BallInputHandler::ReadFrame() {
  const GameTime& time = world().time();
  if (time.frameCount == readFrame) return;
  readFrame = time.frameCount;
  // A finger that sends nothing new rests where it was last seen.
  lastTouchPos = currTouchPos;
  lastTouchTime = currTouchTime;
  currTouchTime = time.time;
  const Input* input = world().GetService<Input>();
  if (!input || input->touchCount() == 0) return;
  const Touch touch = input->GetTouch(0);
  const Vec3 at(ToViewport(touch.position), 0);
  switch (touch.phase) {
    case TouchPhase::Began:
      // A new swipe starts from here: no travel before it.
      lastTouchPos = currTouchPos = at;
      stepTouchX = at.x;
      isTouchRunning = true;
      break;
    case TouchPhase::Ended:
      // The travel up to the lift still counts; after it the finger gives nothing.
      if (isTouchRunning) currTouchPos = at;
      isTouchRunning = false;
      break;
    default:
      // A finger that went down before this ball existed does not steer it.
      if (isTouchRunning) currTouchPos = at;
      break;
  }
  // While the game time stands still (a paused run) the finger's travel is not the ball's: a
  // drag across the pause panel does not steer it when the run rolls on.
  if (time.deltaTime <= 0) stepTouchX = currTouchPos.x;
}

float BallInputHandler::FingerAt(double time) const {
  if (time >= currTouchTime || currTouchTime <= lastTouchTime) return currTouchPos.x;
  if (time <= lastTouchTime) return lastTouchPos.x;
  const float f = static_cast<float>((time - lastTouchTime) / (currTouchTime - lastTouchTime));
  return lastTouchPos.x + (currTouchPos.x - lastTouchPos.x) * f;
}

float BallInputHandler::KeyDirection() const {
  const Input* input = world().GetService<Input>();
  if (!input || input->touchCount() > 0) return 0;
  const bool left = input->GetKey(Key::Left) || input->GetKey(Key::A);
  const bool right = input->GetKey(Key::Right) || input->GetKey(Key::D);
  return (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
}

float BallInputHandler::TakeStepInput() {
  ReadFrame();
  const float x = FingerAt(world().time().fixedTime);
  const float travel = x - stepTouchX;
  stepTouchX = x;
  if (const float keys = KeyDirection(); keys != 0) {
    // A rate over game time: the travel a finger moving steadily would make in a tuned frame.
    horizontalInput = keys * keyboardTravel * kTunedFrame * smoothnessValue;
  } else {
    horizontalInput = travel * (kTunedFrame / GameTime::kFixedStep) * smoothnessValue;
  }
  return horizontalInput;
}

void BallInputHandler::Update() {
  ReadFrame();
  // While the ball rolls the arrows are its own: they do not move the interface's focus. With
  // game time stopped (a pause, a video) they go back to the interface.
  if (world().time().deltaTime > 0)
    if (Input* input = world().GetService<Input>()) input->ClaimSteering();
}

}  // namespace wopple
