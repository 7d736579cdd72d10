#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// On the ball collection preview's camera: its viewport is the window of the panel's frame, on
// screen where the frame is now, so the live preview slides in and out with its panel (also
// partly past the screen's edge) instead of standing still over whatever is beneath.
class PreviewWindow : public Behaviour {
 public:
  Ref<UIRect> frame;  // the panel's frame round the preview
  Vec2 inset{0, 0};   // the frame's border on each side, as fractions of the frame's width and height

  static void DeclareFields(FieldList<PreviewWindow>& f) {
    f.Add("frame", &PreviewWindow::frame).Add("inset", &PreviewWindow::inset);
  }

  // At once when the preview comes on (before its first picture), then after every frame's
  // motion.
  void OnEnable() override { FollowFrame(); }
  void LateUpdate() override { FollowFrame(); }

 private:
  void FollowFrame();
};

}  // namespace wopple
