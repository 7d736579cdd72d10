/*
 * Gives game code the velocity, pose and forces of a body, whether or not it is in the physics
 * world. Accessors go through Live(), which returns the Bullet side, or null while the body is
 * out; velocities then fall back to stored members and poses to the transform. Setters refuse
 * non-finite input before touching anything, and velocities and forces are ignored on a kinematic
 * body.
 */
#include "platform/physics/Rigidbody.h"

#include <spdlog/spdlog.h>

#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Scene.h"

namespace wopple {

using physics::ToBt;
using physics::BodyProxy;
using physics::ToVec3;

void Rigidbody::DeclareFields(FieldList<Rigidbody>& f) {
  f.Add("mass", &Rigidbody::mass).Add("useGravity", &Rigidbody::useGravity);
  f.Add("isKinematic", &Rigidbody::isKinematic).Add("freezeRotation", &Rigidbody::freezeRotation);
  f.Add("frictionless", &Rigidbody::frictionless).Add("smoothContacts", &Rigidbody::smoothContacts);
}

Rigidbody::~Rigidbody() { LeavePhysics(); }

void Rigidbody::Join(PhysicsWorld& world) { world.AddBody(*this); }
void Rigidbody::Leave(PhysicsWorld& world) { world.RemoveBody(*this); }

namespace {
// Velocities, forces and poses come from game code: a NaN is a bug to report, not to simulate.
bool Refuse(const Rigidbody& rb, const Vec3& v, const char* what) {
  if (physics::Finite(v)) return false;
  spdlog::error("Rigidbody on '{}': {} is not a finite number; ignored", rb.gameObject().name(), what);
  return true;
}
}  // namespace

BodyProxy* Rigidbody::Live() const {
  // Settings changed since the last step apply before anything reads or pushes the body.
  if (proxy_ && physics()) physics()->RefreshBody(*proxy_);
  return proxy_;
}

Vec3 Rigidbody::velocity() const {
  const BodyProxy* b = Live();
  return b ? ToVec3(b->object->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
  if (Refuse(*this, v, "velocity")) return;
  BodyProxy* b = Live();
  if (!b) {
    velocity_ = v;
    return;
  }
  if (b->isKinematic) return;  // a kinematic body moves with its transform
  b->object->setLinearVelocity(ToBt(v));
}

Vec3 Rigidbody::angularVelocity() const {
  const BodyProxy* b = Live();
  return b ? ToVec3(b->object->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  if (Refuse(*this, w, "angular velocity")) return;
  BodyProxy* b = Live();
  if (!b) {
    angularVelocity_ = w;
    return;
  }
  if (b->isKinematic) return;
  // The factor works per axis, so a locked axis takes no spin: (1,2,3) with factor (0,1,0) gives
  // (0,2,0).
  b->object->setAngularVelocity(ToBt(w) * b->object->getAngularFactor());
}

Vec3 Rigidbody::position() const {
  const BodyProxy* b = Live();
  return b ? ToVec3(b->object->getWorldTransform().getOrigin()) : transform().position();
}

Quat Rigidbody::rotation() const {
  const BodyProxy* b = Live();
  return b ? physics::ToQuat(b->object->getWorldTransform().getRotation()) : transform().rotation();
}

namespace {
// Moves body and transform together; the next step starts there and pushes nothing on the way.
void Teleport(Rigidbody& rb, physics::BodyProxy& b, const Vec3& p, const Quat& q) {
  Transform& t = rb.transform();
  t.SetPosition(p);
  t.SetRotation(q);
  const btTransform pose = physics::MakeTransform(p, q);
  b.object->setWorldTransform(pose);
  // Bullet keeps a separate pose for interpolation, which would otherwise still hold the place
  // before the teleport.
  b.object->setInterpolationWorldTransform(pose);
  // Records the pose as the transform itself reports it, which need not equal p and q bit for bit.
  b.writtenPosition = t.position();
  b.writtenRotation = t.rotation();
}
}  // namespace

void Rigidbody::SetPosition(const Vec3& p) {
  if (Refuse(*this, p, "position")) return;
  if (BodyProxy* b = Live()) Teleport(*this, *b, p, rotation());
  else transform().SetPosition(p);
}

void Rigidbody::SetRotation(const Quat& q) {
  // One product checks all four parts: a NaN or infinity in w spoils every component, even where
  // it meets a zero, and one in x, y or z spoils its own.
  if (Refuse(*this, Vec3(q.x, q.y, q.z) * q.w, "rotation")) return;
  if (BodyProxy* b = Live()) Teleport(*this, *b, position(), q);
  else transform().SetRotation(q);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (Refuse(*this, force, "force")) return;
  BodyProxy* b = Live();
  // Unlike a velocity, a force given while out of the world is dropped, not kept for later.
  if (!b || b->isKinematic) return;
  btRigidBody& o = *b->object;
  switch (mode) {
    case ForceMode::Force: o.applyCentralForce(ToBt(force)); break;
    // Dividing by the inverse mass multiplies by the mass, which the step divides out again. For
    // mass 2 the inverse is 0.5, so an acceleration of 3 becomes a force of 6, and 6 * 0.5 gives
    // 3.
    case ForceMode::Acceleration: o.applyCentralForce(ToBt(force) / o.getInvMass()); break;
    case ForceMode::Impulse: o.applyCentralImpulse(ToBt(force)); break;
    case ForceMode::VelocityChange: o.setLinearVelocity(o.getLinearVelocity() + ToBt(force)); break;
  }
}

}  // namespace wopple
