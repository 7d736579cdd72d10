#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"

namespace wopple {

// Looks at the screen's shape on creation, and again whenever a desktop window is resized, and has
// the interface scale by height on tablet-like and 10:16 or 3:5 screens, by width on tall phones,
// and as content set the canvas for every other shape.
class MultipleResolutionSupport : public Behaviour {
 public:
  Ref<Canvas> canvasScaler;
  static void DeclareFields(FieldList<MultipleResolutionSupport>& f) {
    f.Add("canvasScaler", &MultipleResolutionSupport::canvasScaler).Required();
  }

  void Awake() override;
  // A phone never changes its screen; a window can, and the rule follows its new shape.
  void Update() override;
  void DoResolutionSettings();
  bool IsIPad() const;
  bool Is16To10AspectRatio() const;
  bool Is16To9AspectRatio() const;
  bool IsIPhoneX() const;

  // Width over height in single precision, then rounded to 2 places with halves to even.
  static double RoundedShape(float width, float height);

 private:
  bool ShapeIs(float reference) const;
  Vec2 ScreenSize() const;
  // The canvas as content set it, for the shapes no rule speaks of.
  ScreenMatchMode contentMode = ScreenMatchMode::MatchWidthOrHeight;
  float contentMatch = 0;
  Vec2 appliedFor{0};
};

}  // namespace wopple
