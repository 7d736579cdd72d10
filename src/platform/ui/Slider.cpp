/*
 * Keeps a value clamped to 0..1 and mirrors it in the fill and handle. Player input goes through
 * Set, which leaves dragged_ raised until a release or nudge commits the change.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace wopple {

void Slider::SetValueWithoutNotify(float value) {
  value_ = std::clamp(value, 0.0f, 1.0f);
  ShowValue();
}

bool Slider::Set(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  if (value == value_) return false;
  value_ = value;
  dragged_ = true;
  ShowValue();
  if (onValueChanged) onValueChanged(value_);
  return true;
}

// With step 0.1, 0.34 rounds to 3 steps and moves to 0.4 or 0.2. At either end the value stays,
// yet the nudge counts as taken.
bool Slider::Nudge(int direction) {
  if (!IsInteractable()) return false;
  // Whole steps from the left end, so nudges land on the same values whatever the start.
  const float steps = std::round(value_ / step) + static_cast<float>(direction > 0 ? 1 : -1);
  if (Set(steps * step)) {
    // Set raised the flag; left up, the next release would commit again.
    dragged_ = false;
    if (onValueCommitted) onValueCommitted(value_);
  }
  return true;
}

void Slider::OnPointerUp() {
  if (!dragged_) return;
  dragged_ = false;
  if (onValueCommitted) onValueCommitted(value_);
}

void Slider::ShowValue() {
  if (Image* f = fill.Get()) f->SetFillAmount(value_);
  if (UIRect* h = handle.Get()) h->anchorMin.x = h->anchorMax.x = value_;
}

}  // namespace wopple
