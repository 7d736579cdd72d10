/*
 * Flips or sets the switch, and updates the graphic before a click's handler is called.
 */
#include "platform/ui/Toggle.h"

namespace wopple {

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
}

void Toggle::OnClick() {
  isOn_ = !isOn_;
  ShowState();
  if (onValueChanged) onValueChanged(isOn_);
}

void Toggle::ShowState() {
  if (Image* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace wopple
