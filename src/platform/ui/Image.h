#pragma once
#include <array>
#include <memory>

#include "platform/engine/Fields.h"
#include "platform/ui/EnumField.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace wopple {

// How much of an image shows: all of it, or a part that grows from an edge or sweeps round.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<FillMethod> {
  static constexpr const char* kTypeName = "fill method";
  static constexpr std::array<const char*, 4> kNames{"None", "Horizontal", "Vertical", "Radial360"};
};

// A sprite drawn over the element's rectangle, tinted by the colour (a tint only, without a
// sprite). With a fill method only `fillAmount` of it shows:
//  - Horizontal: from the left (origin 0) or the right (origin 1);
//  - Vertical: from the bottom (origin 0) or the top (origin 1);
//  - Radial360: a sweep round the centre starting at the bottom (0), right (1), top (2) or
//    left (3), clockwise unless told otherwise.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  FillMethod fillMethod = FillMethod::None;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;  // fit the sprite's shape inside the rectangle, centred
  // A big picture shown for a moment (the splash's logo) takes a texture of its own, which goes
  // once it is out of view, instead of shared atlas room the rest of the game would want.
  bool ownTexture = false;

  // Always within 0..1, however it is set.
  float fillAmount() const;
  void SetFillAmount(float amount) { fillAmount_ = amount; }

  static void DeclareFields(FieldList<Image>& f) {
    f.Add("sprite", &Image::sprite);
    DeclareGraphicFields(f);
    f.Add("fillAmount", &Image::fillAmount_);
    f.Add("fillMethod", &Image::fillMethod);
    f.Add("fillOrigin", &Image::fillOrigin);
    f.Add("fillClockwise", &Image::fillClockwise);
    f.Add("preserveAspect", &Image::preserveAspect);
    f.Add("ownTexture", &Image::ownTexture);
  }

 private:
  float fillAmount_ = 1;
};

}  // namespace wopple
