#pragma once
#include "platform/engine/Math.h"

namespace wopple {

class Input;

// One finger on the screen, the way a player steers: it goes down, slides sideways by as much as
// the wanted steering needs each frame, and is lifted and put down again near the middle when it
// nears the screen's edge. All moves go into the Input service as touches of finger 0.
class Finger {
 public:
  // Slides the finger by `pixels` this frame (putting it down first if it is up).
  void Slide(Input& input, float pixels);
  // Lifts it if it is down.
  void Lift(Input& input);
  // A press and release at one point, over two frames (the release comes with the next call to
  // Update). False while a tap or a slide is still in progress.
  bool Tap(Input& input, Vec2 at);
  // Finishes a tap begun in the last frame. Call once per frame before anything else.
  void Update(Input& input);
  bool down() const { return down_; }
  bool tapping() const { return tapping_; }

 private:
  bool down_ = false;
  bool tapping_ = false;
  Vec2 at_{0};
};

}  // namespace wopple
