#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"

namespace wopple {

// Looks at the screen's shape once, on creation, and has the interface scale by height on
// tablet-like and 10:16 or 3:5 screens, by width on tall phones, and as content set it otherwise.
class MultipleResolutionSupport : public Behaviour {
 public:
  Ref<Canvas> canvasScaler;
  static void DeclareFields(FieldList<MultipleResolutionSupport>& f) {
    f.Add("canvasScaler", &MultipleResolutionSupport::canvasScaler).Required();
  }

  void Awake() override { DoResolutionSettings(); }
  void DoResolutionSettings();
  bool IsIPad() const;
  bool Is16To10AspectRatio() const;
  bool Is16To9AspectRatio() const;
  bool IsIPhoneX() const;

  // Width over height in single precision, then rounded to 2 places with halves to even.
  static double RoundedShape(float width, float height);

 private:
  bool ShapeIs(float reference) const;
};

}  // namespace wopple
