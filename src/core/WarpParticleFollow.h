#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Transform.h"

namespace wopple {

// Keeps the speed-streak particles 60 units ahead of the ball during a run, centred on the track
// at their own height.
class WarpParticleFollow : public Behaviour {
 public:
  static constexpr Vec3 OFFSET{0, 10, 60};  // only the forward part takes effect
  ObjectRef player;

  void FollowPlayer(GameObject& target);
  void ResetParticleSystem();

  void Awake() override { initialPosition = transform().position(); }
  void Update() override;

 private:
  Vec3 initialPosition{0};
};

}  // namespace wopple
