#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Keeps the main camera behind the ball it follows (the player ball in a run, the preview ball
// behind the menu), moving sideways half as far as the ball. An obstacle standing between the ball
// and the camera is hidden while it stands there: the camera passes beside and through tall
// obstacles the ball has just passed (falling pillars, crushers), and would otherwise show one flat
// face. Hiding beats pulling the camera in: what stands behind the ball is of no use to the player,
// while a camera jumping toward the ball and back within a third of a second shakes the whole view.
class CameraFollow : public Behaviour {
 public:
  ObjectRef player;        // the ball followed
  Vec3 offSet{0, 5, -10};  // camera position relative to the ball

  static void DeclareFields(FieldList<CameraFollow>& f) { f.Add("offSet", &CameraFollow::offSet); }

  void FollowPlayer(GameObject& target);
  void ResetCamera();
  // Shakes the picture for `seconds` of game time, `amplitude` units at first and dying away,
  // about `frequency` times a second. Only the drawn position moves: nothing reads the camera to
  // steer or to simulate, and the shake is gone from the position the frame after it ends. A
  // new shake replaces one still running.
  void Shake(float seconds, float amplitude, float frequency);
  bool IsShaking() const { return shakeLeft > 0; }
  // How far the shake has moved the camera in this frame (zero when it is still).
  Vec3 ShakeOffset() const { return shakeOffset; }
  // Linear map of value from from1..to1 onto from2..to2, without clamping.
  static float ReMap(float value, float from1, float to1, float from2, float to2);

  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  Vec3 newPos{0};
  Vec3 initialPosition{0};
  Vec3 velocityVec{0};
  std::vector<ObjectRef> hidden;  // obstacles hidden because they stand in the way
  float shakeSeconds = 0, shakeLeft = 0, shakeAmplitude = 0, shakeFrequency = 0;
  Vec3 shakeOffset{0};

  void TakeShakeOff();            // last frame's shake, off the position
  void PutShakeOn(float dt);      // this frame's, on it

  // Hides what stands between the ball at `ball` and the camera now; shows again what no longer does.
  void HideWhatStandsInTheWay(Vec3 ball);
  void Show(bool shown, const ObjectRef& obstacle);
};

// The critically damped smoothing of a position toward a target (as game engines' "smooth damp"),
// carrying its velocity from call to call; the smoothing time is at least 0.0001 s.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float deltaTime);

}  // namespace wopple
