#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Turns a sideways swipe of the first finger into `horizontalInput`: the finger's travel since
// the last frame, in screen widths, times `smoothnessValue`. On a desktop, holding Left/Right
// (or A/D) steers as a finger moving steadily at `keyboardTravel` screen widths a second would.
class BallInputHandler : public Behaviour {
 public:
  float horizontalInput = 0;  // positive to the right
  float smoothnessValue = 1;
  float keyboardTravel = 1.5f;  // screen widths a second while a steering key is held

  static void DeclareFields(FieldList<BallInputHandler>& f) {
    f.Add("smoothnessValue", &BallInputHandler::smoothnessValue).Add("keyboardTravel", &BallInputHandler::keyboardTravel);
  }

  void Update() override;

 private:
  void Compute(Vec2 screenPosition);
  Vec2 ToViewport(Vec2 screenPosition) const;
  void SteerByKeys();

  Vec3 lastTouchPos{0};
  Vec3 currTouchPos{0};
  bool isTouchRunning = false;
  bool keySteering = false;  // a steering key was held last frame
};

}  // namespace wopple
