/*
 * Compares the screen's width over height, rounded to two places, with a few known shapes and sets
 * the canvas scaling to match. Awake saves the content's own settings and applies the rule; Update
 * applies it again once the size differs from appliedFor.
 */
#include "core/MultipleResolutionSupport.h"

#include <cmath>

#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace wopple {

double MultipleResolutionSupport::RoundedShape(float width, float height) {
  const float r = width / height;
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return std::nearbyint(static_cast<double>(r) * 100.0) / 100.0;
}

Vec2 MultipleResolutionSupport::ScreenSize() const {
  const Input* input = world().GetService<Input>();
  return input ? input->screenSize() : Vec2(0);
}

// Both sides are rounded alike, so near shapes match: 1080 by 2340 gives 0.4615 and so 0.46, as
// does the tall phone's reference. An unknown size, reported as zero, matches nothing and leaves
// the content's fitting.
bool MultipleResolutionSupport::ShapeIs(float reference) const {
  const Vec2 screen = ScreenSize();
  if (screen.y <= 0) return false;
  return RoundedShape(screen.x, screen.y) == std::nearbyint(static_cast<double>(reference) * 100.0) / 100.0;
}

bool MultipleResolutionSupport::IsIPad() const { return ShapeIs(0.75f); }
bool MultipleResolutionSupport::Is16To10AspectRatio() const { return ShapeIs(0.625f); }
bool MultipleResolutionSupport::Is16To9AspectRatio() const { return ShapeIs(0.6f); }
bool MultipleResolutionSupport::IsIPhoneX() const { return ShapeIs(0.46182265877723694f); }

// The content's values must be saved before the rules overwrite them, or a resized window could
// not return to them.
void MultipleResolutionSupport::Awake() {
  if (const Canvas* canvas = canvasScaler.Get()) {
    contentMode = canvas->screenMatchMode;
    contentMatch = canvas->matchWidthOrHeight;
  }
  DoResolutionSettings();
}

void MultipleResolutionSupport::Update() {
  if (ScreenSize() != appliedFor) DoResolutionSettings();
}

void MultipleResolutionSupport::DoResolutionSettings() {
  Canvas* canvas = canvasScaler.Get();
  if (!canvas) return;
  appliedFor = ScreenSize();
  if (IsIPad() || Is16To10AspectRatio() || Is16To9AspectRatio()) {
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 1;
  } else if (IsIPhoneX()) {
    canvas->screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    canvas->matchWidthOrHeight = 0;
  } else {
    // The content's own fitting; on creation this leaves the canvas as it is.
    canvas->screenMatchMode = contentMode;
    canvas->matchWidthOrHeight = contentMatch;
  }
}

}  // namespace wopple
