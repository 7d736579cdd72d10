#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

// A keyframed track: one transform property of one object below the animator.
struct AnimationTrack {
  enum class Property { LocalPosition, LocalEulerAngles, LocalScale };
  std::string path;  // object path from the animator's object ("" is the object itself)
  Property property = Property::LocalPosition;
  std::vector<float> times;  // seconds, rising
  std::vector<Vec3> values;  // one per time; values between keys are interpolated linearly
  Vec3 Sample(float t) const;
};

struct AnimationState {
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  float speed = 1;
  std::vector<AnimationTrack> tracks;
};

// A change of state when a condition holds: a trigger fired, a bool parameter equal to a value,
// or (with neither) the state's clip having played to its end.
struct AnimationTransition {
  std::string from;  // "" for any state
  std::string to;
  std::string trigger;
  std::string boolName;
  bool boolValue = true;
};

// An animation controller as content describes it: states, the one it starts in, transitions,
// and the names of its parameters.
struct AnimationController {
  static constexpr const char* kAssetKind = "animation";
  std::vector<AnimationState> states;
  std::string defaultState;
  std::vector<AnimationTransition> transitions;
  std::vector<std::string> triggers;
  std::vector<std::string> bools;
  const AnimationState* State(const std::string& name) const;
};

}  // namespace wopple
