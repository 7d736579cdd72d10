#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace wopple {

// An interface control the player clicks: a press and a release over the same control. The
// pointer finds it through the topmost hit-testable graphic on its object or below it.
class Selectable : public Component {
 public:
  bool interactable = true;
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // The player's click (UIInput calls it; tests may too). Does nothing when not interactable.
  void Click() {
    if (IsInteractable()) OnClick();
  }
  // A nudge sideways (-1 left, +1 right) while it has the keyboard's or a pad's focus: a slider
  // moves its value. False when the control takes no nudges (the focus moves on instead).
  virtual bool Nudge(int /*direction*/) { return false; }
  // The primary pointer pressed on the control, moved while still pressed, and let go (wherever
  // it then is). Positions are 0..1 across the control's own rectangle, below 0 or above 1
  // outside it. UIInput calls them only for an interactable control.
  virtual void OnPointerDown(Vec2 /*at*/) {}
  virtual void OnPointerDrag(Vec2 /*at*/) {}
  virtual void OnPointerUp() {}

 protected:
  virtual void OnClick() = 0;
};

}  // namespace wopple
