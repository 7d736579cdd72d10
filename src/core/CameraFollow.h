#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Keeps the main camera behind the ball it follows (the player ball in a run, the preview ball
// behind the menu), moving sideways half as far as the ball.
class CameraFollow : public Behaviour {
 public:
  ObjectRef player;        // the ball followed
  Vec3 offSet{0, 5, -10};  // camera position relative to the ball

  static void DeclareFields(FieldList<CameraFollow>& f) { f.Add("offSet", &CameraFollow::offSet); }

  void FollowPlayer(GameObject& target);
  void ResetCamera();
  // Linear map of value from from1..to1 onto from2..to2, without clamping.
  static float ReMap(float value, float from1, float to1, float from2, float to2);

  void Awake() override;
  void LateUpdate() override;

 private:
  Vec3 newPos{0};
  Vec3 initialPosition{0};
  Vec3 velocityVec{0};
};

// The critically damped smoothing of a position toward a target (as game engines' "smooth damp"),
// carrying its velocity from call to call; the smoothing time is at least 0.0001 s.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace wopple
