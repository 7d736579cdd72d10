#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/ui/EnumField.h"

namespace wopple {

// How the scaler fits the reference layout to the screen: by the mix of width and height that
// matchWidthOrHeight gives, or whole inside the screen whatever its shape (the smaller of the two
// ratios, so the layout gains room along the other axis and loses none).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };
template <>
struct EnumNames<ScreenMatchMode> {
  static constexpr const char* kTypeName = "screen match mode";
  static constexpr std::array<const char*, 2> kNames{"MatchWidthOrHeight", "Expand"};
};

// The root of an interface drawn over the whole screen. Its children are laid out in reference
// units; the scaler maps them to pixels so the layout keeps its look on any screen:
//   scale = 2 ^ lerp(log2(screenW / refW), log2(screenH / refH), match)
// match 0 scales by the width, 1 by the height, 0.5 by a mix of both; or, in Expand mode,
//   scale = min(screenW / refW, screenH / refH).
// The canvas's own space runs from (0, 0) at the bottom-left of the screen to SizeInUnits().
// A canvas inside another canvas's objects is laid out as part of the outer one.
class Canvas : public Component {
 public:
  Canvas() { ListAs<Canvas>(); }
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // clamped to 0..1 when used
  int sortOrder = 0;             // canvases draw by this, lowest first; ties in hierarchy order

  // Pixels per reference unit on a screen of this size (1 for a degenerate screen or reference).
  float ScaleFactor(Vec2 screenPixels) const;
  // The screen's size in reference units.
  Vec2 SizeInUnits(Vec2 screenPixels) const { return screenPixels / ScaleFactor(screenPixels); }

  static void DeclareFields(FieldList<Canvas>& f) {
    f.Add("referenceResolution", &Canvas::referenceResolution);
    f.Add("screenMatchMode", &Canvas::screenMatchMode);
    f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    f.Add("sortOrder", &Canvas::sortOrder);
  }
};

}  // namespace wopple
