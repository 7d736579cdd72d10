#pragma once
#include <array>
#include <map>

#include "platform/input/Key.h"

namespace wopple {

class Input;

// What a game pad's controls mean to the game, whichever pad it is: the d-pad and the left stick
// are the arrow keys, A is Return (start, retry, confirm), B is Escape (the back key) and Start
// is P (pause). Several pads, and the stick and the d-pad of one, may hold the same key: the key
// is down while any of them holds it, so letting go of one never releases what another holds.
class PadKeys {
 public:
  enum class Control { A, B, Start, Up, Down, Left, Right, Count };
  // How far the stick must lean to press a direction, and come back to release it (so a stick
  // resting near the line does not chatter).
  static constexpr float kPress = 0.5f;
  static constexpr float kRelease = 0.3f;
  // The pads' key source in Input: a pad and the keyboard holding the same key hold it apart.
  static constexpr int kSource = 1;

  explicit PadKeys(Input& input) : input_(&input) {}

  void Button(int pad, Control control, bool down);
  // The left stick, -1..1 each way: +x right, +y down (as pads report it).
  void StickX(int pad, float x);
  void StickY(int pad, float y);
  // The pad went away: everything it held is let go.
  void Removed(int pad);
  // The keys pads hold now.
  bool Holds(Key key) const;

 private:
  static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
  struct Pad {
    std::array<bool, kKeys> buttons{};  // by the key each button gives
    std::array<bool, kKeys> stick{};
  };
  static Key KeyOf(Control control);
  // Applies `change` to a pad and injects the keys whose held state it changed.
  template <class F>
  void Change(int pad, F&& change);
  void Lean(int pad, float value, Key negative, Key positive);

  Input* input_;
  std::map<int, Pad> pads_;
};

}  // namespace wopple
