#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Transform.h"
#include "platform/render/ParticleSystem.h"

namespace wopple {

// Keeps the speed-streak particles 60 units ahead of the ball during a run, centred on the track
// at their own height. The streaks are the run's speed lines: the ball gives its pace (0 at its
// start speed, 1 at its top speed), and the particles on this object come more often and are
// drawn longer as it rises.
class WarpParticleFollow : public Behaviour {
 public:
  static constexpr Vec3 OFFSET{0, 10, 60};  // only the forward part takes effect
  ObjectRef player;
  float rateAtStartSpeed = 40;     // streaks a second at pace 0
  float rateAtTopSpeed = 160;      // and at pace 1
  float stretchAtStartSpeed = 0.02f;  // seconds of its motion each streak is drawn long, at pace 0
  float stretchAtTopSpeed = 0.08f;    // and at pace 1

  static void DeclareFields(FieldList<WarpParticleFollow>& f) {
    f.Add("rateAtStartSpeed", &WarpParticleFollow::rateAtStartSpeed)
        .Add("rateAtTopSpeed", &WarpParticleFollow::rateAtTopSpeed)
        .Add("stretchAtStartSpeed", &WarpParticleFollow::stretchAtStartSpeed)
        .Add("stretchAtTopSpeed", &WarpParticleFollow::stretchAtTopSpeed);
  }

  void FollowPlayer(GameObject& target);
  void ResetParticleSystem();
  // 0..1 (clamped): from the start speed's streaks to the top speed's.
  void SetPace(float pace);
  float Pace() const { return pace; }

  void Awake() override;
  void Update() override;

 private:
  Vec3 initialPosition{0};
  float pace = 0;
  Ref<ParticleSystem> streaks;
};

}  // namespace wopple
