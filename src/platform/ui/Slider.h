#pragma once
#include <functional>

#include "platform/engine/Fields.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// A value from 0 to 1 set along the control's width, left to right: the pointer pressed on it
// sets the value where it is and drags it; with the focus, Left and Right nudge it by `step`.
// onValueChanged hears every change the player makes (a drag makes many), onValueCommitted once
// a change is done (the drag let go, or a nudge), so a value can follow the drag and be stored
// when it ends. Code sets the value with SetValueWithoutNotify, which calls neither.
// The optional `fill` (an Image with a horizontal fill) shows the value as its fill amount; the
// optional `handle`'s anchors sit at the value along the slider.
class Slider : public Selectable {
 public:
  float value() const { return value_; }
  void SetValueWithoutNotify(float value);
  float step = 0.1f;
  Ref<Image> fill;
  Ref<UIRect> handle;
  std::function<void(float)> onValueChanged;
  std::function<void(float)> onValueCommitted;

  void Awake() override { ShowValue(); }
  bool Nudge(int direction) override;
  void OnPointerDown(Vec2 at) override { Set(at.x); }
  void OnPointerDrag(Vec2 at) override { Set(at.x); }
  void OnPointerUp() override;

  static void DeclareFields(FieldList<Slider>& f) {
    f.Add("value", &Slider::value_);
    f.Add("step", &Slider::step);
    f.Add<bool>("interactable", &Slider::interactable);
    f.Add("fill", &Slider::fill);
    f.Add("handle", &Slider::handle);
  }

 protected:
  void OnClick() override {}  // the press and the drag set the value already

 private:
  // The player's change: true when the value moved.
  bool Set(float value);
  void ShowValue();
  float value_ = 1;
  bool dragged_ = false;  // changed since the pointer went down
};

}  // namespace wopple
