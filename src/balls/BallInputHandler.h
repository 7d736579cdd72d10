#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Turns a sideways swipe of the first finger into `horizontalInput`, the sideways input of each
// physics step. The ball moves in fixed physics steps while frames come at whatever rate the
// screen runs, so the finger is followed every frame and each step takes the finger's travel
// over its own stretch of game time (between two frames the finger is taken to move evenly).
// That travel is scaled to the 1/60 s frame the content's `smoothnessValue` was tuned for: at
// any frame rate a step sees what a 60 fps frame of the same swipe would have seen, and no
// travel is lost to frames no step reads or counted twice by steps that read the same frame.
// On a desktop, holding Left/Right (or A/D) steers as a finger moving steadily at
// `keyboardTravel` screen widths a second would.
class BallInputHandler : public Behaviour {
 public:
  // The frame time `smoothnessValue` is tuned for.
  static constexpr float kTunedFrame = 1.0f / 60.0f;

  float horizontalInput = 0;  // positive to the right; set by TakeStepInput
  float smoothnessValue = 1;
  // Screen widths a second while a steering key is held: with the balls' values this takes the
  // ball from the middle of the lane to its edge in about a quarter of a second.
  float keyboardTravel = 1.75f;

  static void DeclareFields(FieldList<BallInputHandler>& f) {
    f.Add("smoothnessValue", &BallInputHandler::smoothnessValue).Add("keyboardTravel", &BallInputHandler::keyboardTravel);
  }

  void Update() override;
  // Called by the ball in each physics step: sets and returns `horizontalInput` for this step.
  float TakeStepInput();
  // The finger travel in screen widths, over a frame of `seconds`, that gives `input` in the
  // steps of that frame.
  float TravelFor(float input, float seconds) const { return input / smoothnessValue * (seconds / kTunedFrame); }

 private:
  // This frame's touch, taken once per frame by whichever comes first: a physics step or Update.
  void ReadFrame();
  // Where the finger was (across the screen, 0..1) at a moment of game time.
  float FingerAt(double time) const;
  Vec2 ToViewport(Vec2 screenPosition) const;
  // -1 left, +1 right, 0 when no steering key is held (or a finger is down).
  float KeyDirection() const;

  Vec3 lastTouchPos{0};  // the finger at the previous frame
  Vec3 currTouchPos{0};  // the finger at this frame
  double lastTouchTime = 0;
  double currTouchTime = 0;
  float stepTouchX = 0;  // where the last physics step left the finger
  bool isTouchRunning = false;
  int64_t readFrame = -1;
};

}  // namespace wopple
