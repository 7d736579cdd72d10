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

bool MultipleResolutionSupport::ShapeIs(float reference) const {
  const Input* input = world().GetService<Input>();
  if (!input || input->screenSize().y <= 0) return false;
  return RoundedShape(input->screenSize().x, input->screenSize().y) == std::nearbyint(static_cast<double>(reference) * 100.0) / 100.0;
}

bool MultipleResolutionSupport::IsIPad() const { return ShapeIs(0.75f); }
bool MultipleResolutionSupport::Is16To10AspectRatio() const { return ShapeIs(0.625f); }
bool MultipleResolutionSupport::Is16To9AspectRatio() const { return ShapeIs(0.6f); }
bool MultipleResolutionSupport::IsIPhoneX() const { return ShapeIs(0.46182265877723694f); }

void MultipleResolutionSupport::DoResolutionSettings() {
  Canvas* canvas = canvasScaler.Get();
  if (!canvas) return;
  if (IsIPad() || Is16To10AspectRatio() || Is16To9AspectRatio()) canvas->matchWidthOrHeight = 1;
  else if (IsIPhoneX()) canvas->matchWidthOrHeight = 0;
}

}  // namespace wopple
