#pragma once
#include <array>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class GameObject;
class Image;
class Selectable;
class World;

// The interface without a pointer: the arrow keys (which a pad's d-pad and stick give) move a
// focus between the controls a click could press now, and Return or Space presses the focused
// one. The controls a click could press are those whose centre is not covered by anything drawn
// above them, so the focus stays on the topmost panel: a dialog's dark backdrop hides the
// buttons of the menu behind it. The focus goes to the nearest control in the arrow's direction;
// a focused slider takes Left and Right for its value.
//
// A ring around the focused control shows once the arrows were used and hides again at a
// mouse move, a click or a touch. While something steers with the arrows (Input's steering
// claim) they are left alone and no ring shows. Add it after UIInput; it acts in stage 1 of the
// frame, before any Update, and takes the Return or Space that pressed a control.
class UIFocus : public EngineService {
 public:
  static constexpr int kSortOrder = 10001;  // the ring draws over every canvas, overlays too

  void BeginFrame(World& world) override;
  // Puts the ring round the focused control as it is laid out this frame.
  void Draw(World& world) override;

  // The focused control while the ring shows, else null.
  Selectable* focused() const;
  bool ringShown() const { return shown_ && focused(); }
  // The controls the focus can go to now, in drawing order, with their centres on screen.
  struct Target {
    Selectable* control;
    Vec2 centre;
  };
  std::vector<Target> Targets(World& world) const;

 private:
  void Move(const std::vector<Target>& targets, Vec2 direction);
  void Hide();
  GameObject& Ring(World& world);

  bool shown_ = false;
  Ref<Selectable> focus_;
  Vec2 lastPointer_{-1};
  ObjectRef ring_;
  std::array<Ref<Image>, 4> edges_;
};

}  // namespace wopple
