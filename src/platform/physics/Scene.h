#pragma once
// What the physics world keeps per collider and per body, and the Bullet world itself.
// Internal to the physics module.
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/ShapeSpec.h"

namespace wopple {
class Collider;
class Rigidbody;
}  // namespace wopple

namespace wopple::physics {

// Broadphase groups. Pairs that can never raise anything (static against static, a trigger
// against a collider without a body) are never made.
enum Group : int {
  kSolid = 1 << 0,          // a collider without a body, static or moved
  kDynamic = 1 << 1,        // a dynamic body
  kKinematicBody = 1 << 2,  // a kinematic Rigidbody
  kTrigger = 1 << 3,        // a trigger without a body
  kBodyTrigger = 1 << 4,    // a trigger moving with a body
};
int MaskOf(int group);

// What a Bullet object's user index says its user pointer is.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyProxy;

struct ColliderProxy {
  Collider* collider = nullptr;
  uint64_t id = 0;
  size_t index = 0;  // in Scene::colliders
  ShapeSpec spec;    // as built
  std::unique_ptr<btCollisionShape> shape;
  BodyProxy* body = nullptr;  // the body it moves with (its shape, or as a trigger following it)
  // A collider that is not part of a body's shape has an object of its own.
  std::unique_ptr<btRigidBody> object;
  Mat4 world{0};  // the transform's matrix when it was last pushed
  bool kinematic = false;
  bool badPoseLogged = false;
  int group = 0;
  // Joined since the last step: code may still be setting its fields, so bad values are reported
  // only once it settles.
  bool fresh = true;
  std::string_view Reporter() const;
};

struct BodyProxy {
  Rigidbody* rigidbody = nullptr;
  uint64_t id = 0;
  size_t index = 0;  // in Scene::bodies
  std::unique_ptr<btRigidBody> object;
  std::unique_ptr<btCollisionShape> ownShape;  // compound or empty; a lone centred collider's shape is used as is
  std::vector<ColliderProxy*> children;        // the solid colliders making its shape, in child-index order
  std::vector<Mat4> layout;                    // each child's matrix relative to the body, as built
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // shapes of children gone, kept until the rebuild
  // Settings as built, to notice changes.
  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;
  bool freezeRotation = false;
  bool frictionless = false;
  bool smoothContacts = false;
  bool dirty = true;
  Vec3 writtenPosition{0};  // the transform's pose after the last write or push
  Quat writtenRotation{1, 0, 0, 0};
  Vec3 velocityBeforeStep{0};
  btTransform poseBeforeStep = btTransform::getIdentity();
  float sweepRadius = 0;  // the sphere swept along a fast step to find triggers it passed through
  btVector3 sweepCenter{0, 0, 0};  // its centre in the body's space
  bool badPoseLogged = false;
};

// Reaches the private links of the components.
struct Access {
  static ColliderProxy*& Proxy(Collider& c);
  static BodyProxy*& Proxy(Rigidbody& b);
  static Vec3& KeptVelocity(Rigidbody& b);
  static Vec3& KeptAngularVelocity(Rigidbody& b);
};

// A collider's object pose in Bullet: its transform's pose with the centre offset applied.
btTransform ObjectTransform(const Pose& pose, const Vec3& center);

struct Scene {
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Membership, called from the components' life hooks.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& rb);
  void RemoveBody(Rigidbody& rb);

  // Places a collider: into its body's shape, or as an object of its own.
  void Home(ColliderProxy& p);
  // Takes a collider out of Bullet, keeping its proxy.
  void Unhome(ColliderProxy& p);
  void BuildObject(ColliderProxy& p);
  void MakeKinematic(ColliderProxy& p);
  void RebuildBody(BodyProxy& b);
  // Rebuilds a body whose mass, gravity, kinematic or rotation setting changed since it was built.
  void Refresh(BodyProxy& b);
  void FlushBodies();

  // Colliders joined since the last step get their fields read again: code sets them right after
  // AddComponent, and a ray cast before the next step should already see them.
  void SettleFresh();
  // Rebuilds what a changed shape field needs; false when nothing changed.
  bool Reshape(ColliderProxy& p);

  // One step's work around stepSimulation.
  void SyncBodies();
  void SyncColliders();
  void WriteBack();
  std::vector<Touch> CollectTouches() const;
  // Adds the triggers a fast body passed clean through during the step (a thin trigger would
  // otherwise be missed by both step ends).
  void SweepTriggers(std::vector<Touch>& out);
  ColliderProxy* Resolve(const btCollisionObject* object, int childIndex) const;
  Vec3 VelocityOf(const ColliderProxy& p) const;
  // Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, 3.6 MB made up
  // front; a run touches a few dozen at once, and past the pool Bullet allocates one by one.
  static btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
  }

  btDefaultCollisionConfiguration config{PoolSizes()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<ColliderProxy>> colliders;
  std::vector<std::unique_ptr<BodyProxy>> bodies;
  std::unordered_map<uint64_t, ColliderProxy*> byId;
  std::vector<uint64_t> fresh;  // ids joined since the last step
  ContactTracker contacts;
  uint64_t nextId = 1;
};

}  // namespace wopple::physics
