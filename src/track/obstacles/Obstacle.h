#pragma once
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"

namespace wopple {

// An obstacle whose animation (content) starts when the player ball enters its trigger volume.
class Obstacle : public Behaviour {
 public:
  static constexpr const char* ANIM_START = "Start";

  void Awake() override { myAnimator = gameObject().GetComponent<Animator>(); }
  // The reaction to being switched on: nothing for a plain obstacle.
  void OnEnable() override {}
  void OnTriggerEnter(Collider& other) override;

 protected:
  Animator* myAnimator = nullptr;
};

}  // namespace wopple
