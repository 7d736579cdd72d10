/*
 * Turns pad buttons and stick positions into key events for Input, under the pads' own source.
 * Button, both stick methods and Removed go through Change, which compares what all pads hold
 * together before and after, so Input hears only of keys whose combined state changed.
 */
#include "platform/input/PadKeys.h"

#include "platform/input/Input.h"

namespace wopple {

Key PadKeys::KeyOf(Control control) {
  switch (control) {
    case Control::A: return Key::Return;
    case Control::B: return Key::Escape;
    case Control::Start: return Key::P;
    case Control::Up: return Key::Up;
    case Control::Down: return Key::Down;
    case Control::Left: return Key::Left;
    case Control::Right: return Key::Right;
    case Control::Count: break;
  }
  return Key::Count;
}

bool PadKeys::Holds(Key key) const {
  const auto k = static_cast<size_t>(key);
  if (k >= kKeys) return false;
  for (const auto& [id, pad] : pads_)
    if (pad.buttons[k] || pad.stick[k]) return true;
  return false;
}

template <class F>
void PadKeys::Change(int pad, F&& change) {
  std::array<bool, kKeys> before{};
  for (size_t k = 0; k < kKeys; ++k) before[k] = Holds(static_cast<Key>(k));
  // A pad seen for the first time gets an empty entry here.
  change(pads_[pad]);
  for (size_t k = 0; k < kKeys; ++k)
    if (const bool now = Holds(static_cast<Key>(k)); now != before[k]) input_->InjectKey(static_cast<Key>(k), now, kSource);
}

void PadKeys::Button(int pad, Control control, bool down) {
  const Key key = KeyOf(control);
  if (key == Key::Count) return;
  Change(pad, [&](Pad& p) { p.buttons[static_cast<size_t>(key)] = down; });
}

void PadKeys::Lean(int pad, float value, Key negative, Key positive) {
  Change(pad, [&](Pad& p) {
    auto& neg = p.stick[static_cast<size_t>(negative)];
    auto& pos = p.stick[static_cast<size_t>(positive)];
    // The threshold depends on the current state: a lean of 0.4 keeps a held direction down but
    // does not press a released one.
    neg = neg ? value < -kRelease : value <= -kPress;
    pos = pos ? value > kRelease : value >= kPress;
  });
}

void PadKeys::StickX(int pad, float x) { Lean(pad, x, Key::Left, Key::Right); }
void PadKeys::StickY(int pad, float y) { Lean(pad, y, Key::Up, Key::Down); }

void PadKeys::Removed(int pad) {
  if (!pads_.count(pad)) return;
  // Emptied through Change before the erase, so Input gets the releases; erasing alone would leave
  // the keys held there.
  Change(pad, [](Pad& p) { p = Pad{}; });
  pads_.erase(pad);
}

}  // namespace wopple
