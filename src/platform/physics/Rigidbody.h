#pragma once
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsComponent.h"

namespace wopple {

class PhysicsWorld;
namespace physics {
struct BodyProxy;
struct Access;
}

// How AddForce changes the velocity. Force (the default) and Acceleration act over the next
// fixed step; Impulse and VelocityChange act at once.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// A body moved by the physics world: the colliders on its object and on its children (down to
// the next Rigidbody) are its shape. A dynamic body writes its pose to its transform after every
// step; moving the transform (or SetPosition) teleports it. A kinematic body follows its
// transform and pushes what it meets. Without a physics world it keeps its values and does nothing.
class Rigidbody : public PhysicsComponent {
 public:
  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;
  // A body whose rolling is drawn rather than simulated (a ball) sets all three; see docs/physics.md.
  bool freezeRotation = false;  // no simulated rotation: contacts and spin never turn it
  bool frictionless = false;    // its contacts slide; friction would turn sliding into spin or drag
  bool smoothContacts = false;  // a contact with a fixed or kinematic box takes the box's face normal
                                // when within 45 degrees of it, so the body glides over seams

  static void DeclareFields(FieldList<Rigidbody>& f);
  ~Rigidbody() override;

  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vec3& w);
  Vec3 position() const;
  // Teleports the body (and its transform) now; the next step starts from here.
  void SetPosition(const Vec3& p);
  Quat rotation() const;
  void SetRotation(const Quat& q);
  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);

  bool inPhysicsWorld() const { return proxy_ != nullptr; }

 private:
  friend struct physics::Access;
  void Join(PhysicsWorld& world) override;
  void Leave(PhysicsWorld& world) override;
  bool Joined() const override { return proxy_ != nullptr; }
  physics::BodyProxy* Live() const;
  physics::BodyProxy* proxy_ = nullptr;
  Vec3 velocity_{0};  // kept while out of a physics world
  Vec3 angularVelocity_{0};
};

}  // namespace wopple
