#pragma once
#include "platform/engine/Prototype.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class Rigidbody;
class Transform;
class World;

// What the player ball and the rival balls share in how they roll and how they burst.

// Whether the sound switch is on (no sound manager: off).
bool SoundIsOn();

// Where a ball's ground check point is: the point's world position, or the ball's own without one.
Vec3 GroundPoint(const ObjectRef& groundCheck, const Transform& ball);

// Whether anything of groundMask lies within 0.1 units straight below the point.
bool IsOnGround(const World& world, Vec3 groundPoint, int groundMask);

// Sets the body's velocity to v scaled to exactly `speed`: steering and falling take their share of it.
void SetVelocityAtSpeed(Rigidbody& body, Vec3 v, float speed);

// Holds the body's X inside [-range, range]; at an edge a sideways velocity pointing outward is
// dropped, one pointing back to the middle is kept.
void KeepOnTrack(Rigidbody& body, float range);

// A crashed ball's effects: the crash sound (left in the scene, it removes itself), then the
// splash on the track (never lower than 0.05) and the explosion, both under the run's object so
// they go with the run. The explosion takes the chosen ball's explosion colour.
struct CrashEffects {
  const Prototype* splash = nullptr;
  const Prototype* explosion = nullptr;
  const Prototype* sound = nullptr;
};
void LeaveCrashEffects(World& world, const CrashEffects& effects, Vec3 ballPosition, Vec3 groundPoint, bool soundOn);

}  // namespace wopple
