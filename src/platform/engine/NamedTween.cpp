/*
 * Turns named arguments, or a plain offset and time, into a tween that moves an object. The
 * arguments are parsed into one settings struct, which Launch copies into a tween state and hands
 * to the tweens of the target's world. Each move supplies two callbacks: begin records the
 * starting position and apply places the object from it for an eased fraction, so begin has to run
 * first.
 */
#include "platform/engine/NamedTween.h"

#include <memory>
#include <optional>
#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

namespace {

struct Parsed {
  // Optional so that MoveTo can tell an axis left out from one set to 0.
  std::optional<float> x, y, z;
  float time = 1;
  float delay = 0;
  Ease ease = kNamedDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool delayEveryLeg = false;
};

// Names are fixed in code, so a wrong one is a programming slip: say so loudly and carry on.
Parsed Parse(const GameObject& target, const TweenArgs& args) {
  Parsed p;
  for (const auto& [name, value] : args) {
    const float* number = std::get_if<float>(&value);
    const std::string* text = std::get_if<std::string>(&value);
    if (number && name == "x") p.x = *number;
    else if (number && name == "y") p.y = *number;
    else if (number && name == "z") p.z = *number;
    else if (number && name == "time") p.time = *number;
    else if (number && name == "delay") p.delay = *number;
    else if (text && name == "easetype") {
      if (auto e = EaseFromName(*text)) p.ease = *e;
      else spdlog::error("tween on '{}': unknown easetype '{}'", target.name(), *text);
    } else if (text && name == "looptype") {
      if (*text == "pingPong") { p.loops = -1; p.loopType = LoopType::Yoyo; p.delayEveryLeg = true; }
      else if (*text == "loop") { p.loops = -1; p.delayEveryLeg = true; }
      else if (*text != "none") spdlog::error("tween on '{}': unknown looptype '{}'", target.name(), *text);
    } else {
      spdlog::error("tween on '{}': unknown or mistyped argument '{}'", target.name(), name);
    }
  }
  return p;
}

Tween Launch(GameObject& target, const Parsed& p, std::function<void()> begin, std::function<void(float)> apply) {
  TweenState s;
  s.target = target.ref();
  s.duration = p.time;
  s.delay = p.delay;
  s.delayEveryLeg = p.delayEveryLeg;
  s.ease = p.ease;
  s.loops = p.loops;
  s.loopType = p.loopType;
  s.begin = std::move(begin);
  s.apply = std::move(apply);
  return target.world().tweens().Add(std::move(s));
}

Tween MoveByParsed(GameObject& target, const Parsed& p, Vec3 offset) {
  Transform* tr = &target.transform();
  struct Leg { Vec3 from{0}; Vec3 by{0}; };
  // Both callbacks hold this one record, so apply sees what begin wrote even when the functions
  // are copied or moved.
  auto leg = std::make_shared<Leg>();
  return Launch(
      target, p,
      [tr, leg, offset] {
        leg->from = tr->position();
        // The direction is fixed here, so turning the object afterwards does not bend the path.
        // Scale plays no part: offset (0, 0, 4) on an object turned 90 degrees about Y becomes (4,
        // 0, 0).
        leg->by = tr->rotation() * offset;  // along the object's own axes
      },
      [tr, leg](float e) { tr->SetPosition(leg->from + leg->by * e); });
}

}  // namespace

Tween MoveBy(GameObject& target, const TweenArgs& args) {
  const Parsed p = Parse(target, args);
  return MoveByParsed(target, p, Vec3(p.x.value_or(0), p.y.value_or(0), p.z.value_or(0)));
}

Tween MoveBy(GameObject& target, Vec3 offset, float time) {
  Parsed p;
  p.time = time;
  return MoveByParsed(target, p, offset);
}

Tween MoveTo(GameObject& target, const TweenArgs& args) {
  const Parsed p = Parse(target, args);
  Transform* tr = &target.transform();
  auto from = std::make_shared<Vec3>();
  return Launch(
      target, p, [tr, from] { *from = tr->position(); },
      [tr, from, p](float e) {
        // An unnamed axis aims at its own start, so its start value is written back on each call
        // and other movement along it is overwritten. From (1, 2, 3) with x = 5 and e = 0.5 this
        // gives (3, 2, 3).
        const Vec3 to(p.x.value_or(from->x), p.y.value_or(from->y), p.z.value_or(from->z));
        tr->SetPosition(*from + (to - *from) * e);
      });
}

}  // namespace wopple
