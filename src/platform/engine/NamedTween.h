#pragma once
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Tween.h"

namespace wopple {

// The named-argument form of tweens on scene objects:
//   MoveBy(cube, {{"x", 4.0f}, {"time", 3.0f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
// Names: "x", "y", "z", "time", "delay", "easetype", "looptype". Defaults: time 1 s, ease OutExpo,
// no delay, no loop. "pingPong" runs back and forth for ever, waiting the delay before every leg;
// "loop" restarts for ever, also waiting the delay each time.
using TweenArg = std::variant<float, std::string>;
using TweenArgs = std::vector<std::pair<std::string, TweenArg>>;

inline constexpr Ease kNamedDefaultEase = Ease::OutExpo;

// Moves the object by the offset along its own axes.
Tween MoveBy(GameObject& target, const TweenArgs& args);
Tween MoveBy(GameObject& target, Vec3 offset, float time);
// Moves the object's world position to the named axes; unnamed axes stay as they are.
Tween MoveTo(GameObject& target, const TweenArgs& args);

}  // namespace wopple
