#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// The ball-collection preview's own camera: it keeps the offset it had from the ball at creation.
class BallsCameraFollow : public Behaviour {
 public:
  ObjectRef player;

  static void DeclareFields(FieldList<BallsCameraFollow>& f) { f.Add("player", &BallsCameraFollow::player); }

  void Awake() override;
  void LateUpdate() override;

 private:
  Vec3 newPos{0};
  Vec3 velocityVec{0};
  Vec3 offSet{0};
};

}  // namespace wopple
