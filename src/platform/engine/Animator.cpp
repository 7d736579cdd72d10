/*
 * Plays one controller state at a time: Update advances time_, poses the tracked objects through
 * Apply, then tests the transitions. The setters only store triggers and bools for a later Update
 * to read. Play and a transition that is taken both go through Enter, which rewinds the clip and
 * applies its first pose at once.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

bool Animator::Known(const std::vector<std::string>& names, const std::string& name, const char* kind) const {
  if (controller && std::find(names.begin(), names.end(), name) != names.end()) return true;
  spdlog::error("animator on '{}' has no {} parameter '{}'", gameObject().name(), kind, name);
  return false;
}

void Animator::SetTrigger(const std::string& name) {
  if (controller && Known(controller->triggers, name, "trigger")) triggers_[name] = true;
}
void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }
void Animator::SetBool(const std::string& name, bool value) {
  if (controller && Known(controller->bools, name, "bool")) bools_[name] = value;
}
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::Play(const std::string& name) {
  if (!controller) return;
  if (const AnimationState* s = controller->State(name)) Enter(*s);
  else spdlog::error("animator on '{}' has no state '{}'", gameObject().name(), name);
}

void Animator::Enter(const AnimationState& s) {
  state_ = s.name;
  time_ = 0;
  Apply(s);
}

void Animator::Start() {
  // A state entered by Play before Start is kept.
  if (state_.empty() && controller) Play(controller->defaultState);
}

void Animator::Update() {
  if (!controller || state_.empty()) return;
  const AnimationState* current = controller->State(state_);
  if (!current) return;
  const float before = time_;
  time_ += world().time().deltaTime * speed * current->speed;
  // True only in the frame that crosses the end: with length 1, going from 0.9 to 1.1 counts, and
  // the next frame, starting at 1.1, does not.
  const bool ended = !current->loop && before < current->length && time_ >= current->length;
  if (current->loop && current->length > 0) time_ = std::fmod(time_, current->length);
  Apply(*current);

  // The first transition out of this state whose condition holds; a trigger is used up by it.
  for (const AnimationTransition& t : controller->transitions) {
    if (!t.from.empty() && t.from != state_) continue;
    // Without this, an any-state transition on a bool that stays set would restart its own state
    // every frame.
    if (t.to == state_ && t.from.empty()) continue;
    bool go = false;
    if (!t.trigger.empty()) {
      go = triggers_[t.trigger];
      if (go) triggers_[t.trigger] = false;
    } else if (!t.boolName.empty()) {
      go = GetBool(t.boolName) == t.boolValue;
    } else {
      go = ended;
    }
    if (go) {
      if (const AnimationState* next = controller->State(t.to)) Enter(*next);
      return;
    }
  }
}

void Animator::Apply(const AnimationState& s) const {
  // time_ runs on past the end of a clip that does not loop, so the clamp holds its last pose.
  const float t = std::min(time_, s.length);
  for (const AnimationTrack& track : s.tracks) {
    Transform* target = gameObject().transform().Find(track.path);
    if (!target) continue;
    const Vec3 v = track.Sample(t);
    switch (track.property) {
      case AnimationTrack::Property::LocalPosition: target->SetLocalPosition(v); break;
      case AnimationTrack::Property::LocalEulerAngles: target->SetLocalEulerAngles(v); break;
      case AnimationTrack::Property::LocalScale: target->SetLocalScale(v); break;
    }
  }
}

}  // namespace wopple
