#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

class Transform;

// Plays an animation controller's clips on the object and its children, every frame on scaled
// game time, switching states on triggers, bool parameters and clip ends.
class Animator : public Behaviour {
 public:
  std::shared_ptr<AnimationController> controller;
  float speed = 1;  // playback speed of every clip

  static void DeclareFields(FieldList<Animator>& f) { f.Add("controller", &Animator::controller).Add("speed", &Animator::speed); }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void Play(const std::string& state);
  const std::string& CurrentState() const { return state_; }
  float StateTime() const { return time_; }

  void Start() override;
  void Update() override;

 private:
  void Enter(const AnimationState& state);
  void Apply(const AnimationState& state) const;
  bool Known(const std::vector<std::string>& names, const std::string& name, const char* kind) const;

  std::string state_;
  float time_ = 0;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
};

}  // namespace wopple
