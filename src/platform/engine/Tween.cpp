/*
 * Plays timed value changes such as moves, scales and turns. The free functions at the end pack a
 * getter and a setter into a TweenState and add it to the world's TweenRunner, which owns it; the
 * Tween handle they return holds only a runner pointer and an id. World::Frame calls Advance once
 * a frame, and Step turns the elapsed time into an eased fraction for the state's apply function.
 * Ending a tween by any route only sets its finished flag, and the sweep at the end of Advance
 * frees it.
 */
#include "platform/engine/Tween.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

// Looked up afresh on each call, so a handle may outlive its tween: once that has finished, this
// gives null and the setters do nothing. The runner itself must outlive the handle.
TweenState* Tween::State() const { return runner_ ? runner_->Find(id_) : nullptr; }
Tween& Tween::SetDelay(float s) { if (auto* t = State()) t->delay = s; return *this; }
Tween& Tween::SetEase(Ease e) { if (auto* t = State()) t->ease = e; return *this; }
Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto* t = State()) { t->loops = count; t->loopType = type; }
  return *this;
}
Tween& Tween::SetOnComplete(std::function<void()> a) { if (auto* t = State()) t->onComplete = std::move(a); return *this; }
Tween& Tween::SetOwner(const Behaviour& owner) {
  if (auto* t = State()) {
    t->owner = &owner;
    const GameObject& o = owner.gameObject();
    // An object that is already off will not pass through Deactivate again, so nothing later would
    // end the tween. Further settings in the chain then have no effect, because Find skips
    // finished tweens.
    if (!o.activeInHierarchy() || o.IsDestroying()) t->finished = true;
  }
  return *this;
}
Tween& Tween::SetUnscaled() { if (auto* t = State()) t->unscaled = true; return *this; }
bool Tween::IsActive() const { return State() != nullptr; }
void Tween::Kill() { if (runner_) runner_->Kill(id_); }

Tween TweenRunner::Add(TweenState state) {
  state.id = nextId_++;
  // Each state has its own heap block, so the reference Step holds stays valid when a callback
  // adds a tween and the vector grows.
  tweens_.push_back(std::make_unique<TweenState>(std::move(state)));
  return Tween(this, tweens_.back()->id);
}

TweenState* TweenRunner::Find(uint64_t id) {
  for (auto& t : tweens_)
    if (t->id == id && !t->finished) return t.get();
  return nullptr;
}

void TweenRunner::Kill(uint64_t id) {
  // Flagged, not erased: a callback may call this while Advance is indexing the vector. The
  // completion action does not run.
  if (auto* t = Find(id)) t->finished = true;
}

void TweenRunner::KillTweensOf(const GameObject& target) {
  for (auto& t : tweens_)
    if (t->target.Get() == &target) t->finished = true;
}

void TweenRunner::KillTweensOwnedBy(const Behaviour& owner) {
  for (auto& t : tweens_)
    if (t->owner == &owner) t->finished = true;
}

size_t TweenRunner::CountOn(const GameObject& target) const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [&target](auto& t) {
    return !t->finished && t->target.Get() == &target;
  }));
}

size_t TweenRunner::Count() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->finished; }));
}

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
  // Walk a snapshot: tweens added by a completion action start with the next advance.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenState& t = *tweens_[i];
    if (t.finished) continue;
    // Must come before Step: the transform tweens capture a raw Transform pointer, which is dead
    // once the target is gone.
    if (!t.target) { t.finished = true; continue; }
    Step(t, t.unscaled ? unscaledDelta : scaledDelta);
  }
  std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& t) { return t->finished; });
}

void TweenRunner::Step(TweenState& t, float dt) {
  // A tween that has not begun still passes with a zero delta, so one without delay takes its
  // start value even while time stands still.
  if (dt <= 0 && t.begun) return;  // time stands still
  t.clock += dt;
  // One delta may cross several legs. With duration 0.5, three loops, no delay and a delta of 1.2,
  // legs 0 and 1 complete, leaving 0.2 on the clock, and leg 2 shows p = 0.4.
  for (;;) {
    const float legDelay = (t.leg == 0 || t.delayEveryLeg) ? t.delay : 0.0f;
    if (t.clock < legDelay) return;
    // Runs once per tween, after the first delay, so later legs reuse the same start value.
    if (!t.begun) {
      t.begun = true;
      if (t.begin) t.begin();
    }
    const bool backward = t.loopType == LoopType::Yoyo && (t.leg % 2 == 1);
    const float into = t.clock - legDelay;
    if (into < t.duration) {
      const float p = into / t.duration;
      // The fraction is reversed before easing, so the way back retraces the same curve: a quarter
      // into a backward leg evaluates the ease at 0.75.
      t.apply(Evaluate(t.ease, backward ? 1 - p : p));
      return;
    }
    // Lands exactly on the end of the leg, however far the clock ran past it. A zero duration also
    // comes here, so the division above never sees zero.
    t.apply(backward ? 0.0f : 1.0f);
    if (t.duration <= 0 && t.loops < 0) return;  // an endless tween of no length rests at its end
    t.clock = into - t.duration;
    ++t.leg;
    if (t.loops >= 0 && t.leg >= t.loops) {
      // Set before the action runs, so inside it the tween already counts as ended for IsActive
      // and CountOn.
      t.finished = true;
      if (t.onComplete) {
        auto action = std::move(t.onComplete);  // the action may add tweens; keep it alive here
        action();
      }
      return;
    }
  }
}

namespace {
TweenRunner& RunnerOf(GameObject& target) { return target.world().tweens(); }

template <class V>
Tween TweenValue(GameObject& target, std::function<V()> get, std::function<void(V)> set, V end, float duration) {
  // Shared because begin writes the start value and apply reads it, and the two closures must see
  // the same cell.
  auto start = std::make_shared<V>();
  TweenState s;
  s.target = target.ref();
  s.duration = duration;
  s.ease = kDefaultEase;
  s.begin = [start, get] { *start = get(); };
  // From 2 to 10, an eased 0.25 sets 4.
  s.apply = [start, set, end](float e) { set(*start + (end - *start) * e); };
  return RunnerOf(target).Add(std::move(s));
}
}  // namespace

Tween TweenFloat(GameObject& target, std::function<float()> get, std::function<void(float)> set, float end,
                 float duration) {
  return TweenValue<float>(target, std::move(get), std::move(set), end, duration);
}

Tween TweenVec2(GameObject& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                float duration) {
  return TweenValue<Vec2>(target, std::move(get), std::move(set), end, duration);
}

Tween TweenLocalScale(GameObject& target, Vec3 end, float duration) {
  Transform* tr = &target.transform();
  return TweenValue<Vec3>(target, [tr] { return tr->localScale(); }, [tr](Vec3 v) { tr->SetLocalScale(v); }, end,
                          duration);
}

Tween TweenUniformScale(GameObject& target, float end, float duration) {
  return TweenLocalScale(target, Vec3(end), duration);
}

Tween TweenPosition(GameObject& target, Vec3 end, float duration) {
  Transform* tr = &target.transform();
  return TweenValue<Vec3>(target, [tr] { return tr->position(); }, [tr](Vec3 v) { tr->SetPosition(v); }, end,
                          duration);
}

Tween TweenLocalPosition(GameObject& target, Vec3 end, float duration) {
  Transform* tr = &target.transform();
  return TweenValue<Vec3>(target, [tr] { return tr->localPosition(); }, [tr](Vec3 v) { tr->SetLocalPosition(v); },
                          end, duration);
}

Tween TweenLocalRotateAdd(GameObject& target, Vec3 addDegrees, float duration) {
  Transform* tr = &target.transform();
  auto start = std::make_shared<Quat>();
  TweenState s;
  s.target = target.ref();
  s.duration = duration;
  s.ease = kDefaultEase;
  s.begin = [start, tr] { *start = tr->localRotation(); };
  // Built from the stored start on each call, so no rounding error piles up. Scaling the degrees,
  // not blending two rotations, lets a full turn work: adding 360 gives 180 at the halfway point.
  s.apply = [start, tr, addDegrees](float e) { tr->SetLocalRotation(*start * EulerDegrees(addDegrees * e)); };
  return RunnerOf(target).Add(std::move(s));
}

}  // namespace wopple
