#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class Behaviour;
class GameObject;
class World;

enum class LoopType {
  Restart,  // every loop starts again from the start value
  Yoyo,     // every other loop runs back to the start value
};

// One running tween. Plain data; the runner advances it on scaled game time (or, when asked,
// unscaled time).
struct TweenState {
  uint64_t id = 0;
  ObjectRef target;  // the tween dies with it
  const Behaviour* owner = nullptr;  // if set, the tween also ends when its object is switched off
  float duration = 1;
  float delay = 0;
  bool delayEveryLeg = false;  // wait the delay before every loop, not only the first
  Ease ease = Ease::OutQuad;
  int loops = 1;  // legs to play; -1 for endless
  LoopType loopType = LoopType::Restart;
  std::function<void()> begin;        // captures the start value when the first leg begins
  std::function<void(float)> apply;   // sets the value for an eased fraction (may overshoot)
  std::function<void()> onComplete;
  bool unscaled = false;  // runs on wall-clock time: the interface of a paused game still moves

  float clock = 0;  // time in the current leg, its delay included
  int leg = 0;
  bool begun = false;
  bool finished = false;
};

class TweenRunner;

// The fluent handle to a tween: settings chain after creation.
//   TweenUniformScale(box, 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo);
class Tween {
 public:
  Tween() = default;
  Tween(TweenRunner* runner, uint64_t id) : runner_(runner), id_(id) {}
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // count -1 is endless.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetOnComplete(std::function<void()> action);
  // Ties the tween to a behaviour, as its routines are: it ends, without its completion action,
  // when the behaviour's object is deactivated or destroyed (at once if it is inactive now). So a
  // panel's slide cannot finish, or close the panel again, after the panel has gone.
  Tween& SetOwner(const Behaviour& owner);
  // Runs on unscaled time, so it moves while the game time stands still (a paused game's panel).
  Tween& SetUnscaled();
  bool IsActive() const;
  void Kill();
  uint64_t id() const { return id_; }

 private:
  TweenState* State() const;
  TweenRunner* runner_ = nullptr;
  uint64_t id_ = 0;
};

class TweenRunner {
 public:
  Tween Add(TweenState state);
  // Each tween advances by the delta of its own clock.
  void Advance(float scaledDelta, float unscaledDelta);
  void Kill(uint64_t id);
  void KillTweensOf(const GameObject& target);
  void KillTweensOwnedBy(const Behaviour& owner);
  // Running tweens on this target.
  size_t CountOn(const GameObject& target) const;
  TweenState* Find(uint64_t id);
  size_t Count() const;

 private:
  void Step(TweenState& t, float dt);
  std::vector<std::unique_ptr<TweenState>> tweens_;
  uint64_t nextId_ = 1;
};

// The default ease of the fluent form.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Fluent tweens. Each starts from the target's value at the moment it begins (after its delay).
Tween TweenFloat(GameObject& target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration);
Tween TweenVec2(GameObject& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                float duration);
Tween TweenUniformScale(GameObject& target, float end, float duration);
Tween TweenLocalScale(GameObject& target, Vec3 end, float duration);
// Adds a rotation about the object's own axes, in degrees, over the tween.
Tween TweenLocalRotateAdd(GameObject& target, Vec3 addDegrees, float duration);
Tween TweenPosition(GameObject& target, Vec3 end, float duration);
Tween TweenLocalPosition(GameObject& target, Vec3 end, float duration);

}  // namespace wopple
