#include "platform/physics/Scene.h"

#include <algorithm>
#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SmoothContacts.h"

namespace wopple::physics {

namespace {
constexpr float kDefaultFriction = 0.6f;
constexpr float kLayoutTolerance = 1e-5f;

// The nearest Rigidbody in the world on the collider's object or a parent.
BodyProxy* FindBody(Collider& c) {
  for (Transform* t = &c.transform(); t; t = t->parent())
    for (const auto& comp : t->gameObject().components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()))
        if (BodyProxy* b = Access::Proxy(*rb)) return b;
  return nullptr;
}

// A child collider's matrix relative to its body's pose: the body's own scale times the local
// matrices from the body's object down to the collider's. Built from local values only, so it is
// the same every step while nothing inside the body moves.
Mat4 RelativeMatrix(const Transform& body, const Transform& child) {
  Mat4 m(1);
  for (const Transform* t = &child; t && t != &body; t = t->parent()) m = t->LocalMatrix() * m;
  return glm::scale(Mat4(1), body.lossyScale()) * m;
}

bool Near(const Mat4& a, const Mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(a[c][r] - b[c][r]) > kLayoutTolerance) return false;
  return true;
}

template <class T>
void SwapRemove(std::vector<std::unique_ptr<T>>& v, size_t index) {
  if (index + 1 != v.size()) {
    v[index] = std::move(v.back());
    v[index]->index = index;
  }
  v.pop_back();
}

void SetKinematicFlags(btRigidBody& o) {
  o.setCollisionFlags((o.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                      btCollisionObject::CF_KINEMATIC_OBJECT);
}

bool SettingsChanged(const BodyProxy& b) {
  const Rigidbody& rb = *b.rigidbody;
  return rb.mass != b.mass || rb.useGravity != b.useGravity || rb.isKinematic != b.isKinematic ||
         rb.freezeRotation != b.freezeRotation || rb.frictionless != b.frictionless ||
         rb.smoothContacts != b.smoothContacts;
}

// A transform of NaNs or infinities (a bug somewhere in game code) is logged once and never
// reaches Bullet, whose bounding-volume tree it would break.
bool Sane(const Pose& pose, bool& logged, const GameObject& o) {
  if (Finite(pose.position) && Finite(pose.rotation) && Finite(pose.scale)) return true;
  if (!logged) spdlog::error("'{}' has a transform that is not a finite number; physics keeps its last pose", o.name());
  logged = true;
  return false;
}

// A Bullet object for one of ours: `owner` is what its user pointer leads back to.
std::unique_ptr<btRigidBody> MakeObject(float mass, btCollisionShape* shape, const btVector3& inertia,
                                        const btTransform& pose, ObjectKind kind, void* owner) {
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = pose;
  info.m_friction = kDefaultFriction;
  info.m_restitution = 0;
  auto o = std::make_unique<btRigidBody>(info);
  o->setUserIndex(kind);
  o->setUserPointer(owner);
  return o;
}

// The body's shape when it is a single sphere: then the trigger sweep is that sphere itself.
const btSphereShape* LoneSphere(const BodyProxy& b) {
  if (b.children.size() != 1 || b.children[0]->shape->getShapeType() != SPHERE_SHAPE_PROXYTYPE) return nullptr;
  return static_cast<const btSphereShape*>(b.children[0]->shape.get());
}

// Every trigger a sphere swept along a path meets.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
  std::vector<const btCollisionObject*> hits;
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    hits.push_back(r.m_hitCollisionObject);
    return m_closestHitFraction;  // keep the whole path open: all hits, not the nearest
  }
};
}  // namespace

int MaskOf(int group) {
  switch (group) {
    case kSolid: return kDynamic | kBodyTrigger;
    case kDynamic: return kSolid | kDynamic | kKinematicBody | kTrigger | kBodyTrigger;
    case kKinematicBody: return kDynamic | kTrigger | kBodyTrigger;
    case kTrigger: return kDynamic | kKinematicBody | kBodyTrigger;
    case kBodyTrigger: return kSolid | kDynamic | kKinematicBody | kTrigger | kBodyTrigger;
  }
  return 0;
}

ColliderProxy*& Access::Proxy(Collider& c) { return c.proxy_; }
BodyProxy*& Access::Proxy(Rigidbody& b) { return b.proxy_; }
Vec3& Access::KeptVelocity(Rigidbody& b) { return b.velocity_; }
Vec3& Access::KeptAngularVelocity(Rigidbody& b) { return b.angularVelocity_; }

std::string_view ColliderProxy::Reporter() const {
  return fresh ? std::string_view() : std::string_view(collider->gameObject().name());
}

btTransform ObjectTransform(const Pose& pose, const Vec3& center) {
  return MakeTransform(pose.position + pose.rotation * (center * pose.scale), pose.rotation);
}

Scene::Scene() {
  world.setGravity(btVector3(0, -9.81f, 0));
  // Static objects keep their bounds until we move them ourselves: no per-step pass over them.
  world.setForceUpdateAllAabbs(false);
  InstallSmoothContacts();
}

Scene::~Scene() {
  for (auto& p : colliders)
    if (p->object) world.removeRigidBody(p->object.get());
  for (auto& b : bodies)
    if (b->object) world.removeRigidBody(b->object.get());
}

// A new proxy at the end of `list`, linked with its component.
template <class P, class C>
P& Enlist(std::vector<std::unique_ptr<P>>& list, C& component, uint64_t id) {
  auto owned = std::make_unique<P>();
  P& p = *owned;
  p.id = id;
  p.index = list.size();
  list.push_back(std::move(owned));
  Access::Proxy(component) = &p;
  return p;
}

void Scene::AddCollider(Collider& c) {
  ColliderProxy& p = Enlist(colliders, c, nextId++);
  p.collider = &c;
  p.spec = c.Shape();
  byId[p.id] = &p;
  fresh.push_back(p.id);
  Home(p);
  FlushBodies();
}

void Scene::RemoveCollider(Collider& c) {
  ColliderProxy* p = Access::Proxy(c);
  if (!p) return;
  Unhome(*p);
  contacts.Forget(p->id);
  byId.erase(p->id);
  Access::Proxy(c) = nullptr;
  SwapRemove(colliders, p->index);
  FlushBodies();
}

void Scene::AddBody(Rigidbody& rb) {
  BodyProxy& b = Enlist(bodies, rb, nextId++);
  b.rigidbody = &rb;
  // Colliders below that now belong to this body leave their old home.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>())
    if (ColliderProxy* p = Access::Proxy(*c); p && p->body != &b && FindBody(*c) == &b) {
      Unhome(*p);
      Home(*p);
    }
  b.dirty = true;
  FlushBodies();
}

void Scene::RemoveBody(Rigidbody& rb) {
  BodyProxy* b = Access::Proxy(rb);
  if (!b) return;
  if (b->object) {
    Access::KeptVelocity(rb) = ToVec3(b->object->getLinearVelocity());
    Access::KeptAngularVelocity(rb) = ToVec3(b->object->getAngularVelocity());
    world.removeRigidBody(b->object.get());
  }
  Access::Proxy(rb) = nullptr;  // FindBody no longer sees it
  for (auto& p : colliders)
    if (p->body == b) {
      Unhome(*p);
      Home(*p);
    }
  SwapRemove(bodies, b->index);
  FlushBodies();
}

void Scene::Home(ColliderProxy& p) {
  p.body = FindBody(*p.collider);
  if (p.body && !p.spec.isTrigger) {
    p.body->children.push_back(&p);
    p.body->dirty = true;
    return;
  }
  BuildObject(p);
}

void Scene::Unhome(ColliderProxy& p) {
  if (p.object) {
    world.removeRigidBody(p.object.get());
    p.object.reset();
    p.shape.reset();
  } else if (p.body) {
    std::erase(p.body->children, &p);
    p.body->retired.push_back(std::move(p.shape));
    p.body->dirty = true;
  }
  p.body = nullptr;
}

void Scene::BuildObject(ColliderProxy& p) {
  p.world = p.collider->transform().LocalToWorld();
  Pose pose = Decompose(p.world);
  if (!Sane(pose, p.badPoseLogged, p.collider->gameObject())) pose = Pose{};
  p.shape = BuildShape(p.spec, pose.scale, p.Reporter());
  p.object =
      MakeObject(0, p.shape.get(), btVector3(0, 0, 0), ObjectTransform(pose, p.spec.center), kColliderObject, &p);
  btRigidBody& o = *p.object;
  if (p.spec.isTrigger) o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  // A trigger riding on a body moves every step; so does anything that has moved before.
  if (p.body) p.kinematic = true;
  if (p.kinematic) SetKinematicFlags(o);
  p.group = p.spec.isTrigger ? (p.body ? kBodyTrigger : kTrigger) : kSolid;
  world.addRigidBody(&o, p.group, MaskOf(p.group));
  if (p.kinematic) o.setActivationState(DISABLE_DEACTIVATION);
}

void Scene::MakeKinematic(ColliderProxy& p) {
  // Bullet files static bodies apart when they are added: re-add it as a moving one.
  world.removeRigidBody(p.object.get());
  SetKinematicFlags(*p.object);
  world.addRigidBody(p.object.get(), p.group, MaskOf(p.group));
  p.object->setActivationState(DISABLE_DEACTIVATION);
  p.kinematic = true;
}

void Scene::RebuildBody(BodyProxy& b) {
  Rigidbody& rb = *b.rigidbody;
  Vec3 v = Access::KeptVelocity(rb), w = Access::KeptAngularVelocity(rb);
  btVector3 force(0, 0, 0);  // forces added this step survive the rebuild
  if (b.object) {
    v = ToVec3(b.object->getLinearVelocity());
    w = ToVec3(b.object->getAngularVelocity());
    force = b.object->getTotalForce();
    world.removeRigidBody(b.object.get());
    b.object.reset();
  }
  b.ownShape.reset();
  b.retired.clear();

  b.mass = rb.mass;
  b.useGravity = rb.useGravity;
  b.isKinematic = rb.isKinematic;
  b.freezeRotation = rb.freezeRotation;
  b.frictionless = rb.frictionless;
  b.smoothContacts = rb.smoothContacts;
  float mass = rb.mass;
  if (!(mass > 0) && !rb.isKinematic) {
    spdlog::error("Rigidbody on '{}': mass {} must be positive; using 1", rb.gameObject().name(), mass);
    mass = 1;
  }
  if (rb.isKinematic) mass = 0;

  Transform& t = rb.transform();
  b.writtenPosition = t.position();
  b.writtenRotation = t.rotation();
  if (!Sane(Pose{b.writtenPosition, b.writtenRotation, Vec3(1)}, b.badPoseLogged, rb.gameObject())) {
    b.writtenPosition = Vec3(0);
    b.writtenRotation = Quat(1, 0, 0, 0);
  }

  // The shape: a lone centred collider as it is, otherwise a compound of every child.
  b.layout.clear();
  btCollisionShape* shape = nullptr;
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
  for (ColliderProxy* p : b.children) {
    const Mat4 rel = RelativeMatrix(t, p->collider->transform());
    b.layout.push_back(rel);
    const Pose pose = Decompose(rel);
    p->shape = BuildShape(p->spec, pose.scale, p->Reporter());
    compound->addChildShape(ObjectTransform(pose, p->spec.center), p->shape.get());
  }
  if (b.children.empty()) {
    b.ownShape = std::make_unique<btEmptyShape>();
    shape = b.ownShape.get();
  } else if (b.children.size() == 1 && compound->getChildTransform(0).getOrigin().length2() < 1e-12f &&
             compound->getChildTransform(0).getRotation().getAngle() < 1e-6f) {
    shape = b.children[0]->shape.get();
  } else {
    b.ownShape = std::move(compound);
    shape = b.ownShape.get();
  }

  btVector3 inertia(0, 0, 0);
  if (mass > 0) {
    if (b.children.empty()) inertia = btVector3(1, 1, 1) * (0.1f * mass);  // a half-unit ball's
    else shape->calculateLocalInertia(mass, inertia);
  }
  b.object = MakeObject(mass, shape, inertia, MakeTransform(b.writtenPosition, b.writtenRotation), kBodyObject, &b);
  btRigidBody& o = *b.object;

  // Content chooses these per body (a ball whose rolling is drawn sets all three; see Rigidbody.h).
  if (rb.frictionless) o.setFriction(0);
  if (rb.smoothContacts) o.setCollisionFlags(o.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  if (rb.freezeRotation) o.setAngularFactor(0);
  if (!rb.useGravity) o.setFlags(o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  if (rb.isKinematic) SetKinematicFlags(o);

  // A fast body moves more than its own size in a step: sweep a sphere inside it so that it meets
  // thin walls instead of passing through them.
  if (!rb.isKinematic && !b.children.empty()) {
    btVector3 lo, hi;
    shape->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 half = (hi - lo) * 0.5f;
    const float inner = std::min({half.x(), half.y(), half.z()});
    o.setCcdMotionThreshold(0.5f * inner);
    o.setCcdSweptSphereRadius(0.8f * inner);
  }
  b.sweepRadius = 0;
  b.sweepCenter = btVector3(0, 0, 0);
  if (!rb.isKinematic && !b.children.empty()) {
    const btSphereShape* sphere = LoneSphere(b);
    b.sweepRadius = sphere ? sphere->getRadius() : o.getCcdSweptSphereRadius();
    if (sphere && shape == b.ownShape.get())
      b.sweepCenter = static_cast<btCompoundShape*>(shape)->getChildTransform(0).getOrigin();
  }
  const int group = rb.isKinematic ? kKinematicBody : kDynamic;
  world.addRigidBody(&o, group, b.children.empty() ? 0 : MaskOf(group));
  o.setActivationState(DISABLE_DEACTIVATION);
  if (!rb.useGravity) o.setGravity(btVector3(0, 0, 0));
  if (!rb.isKinematic) {
    o.setLinearVelocity(ToBt(v));
    o.setAngularVelocity(rb.freezeRotation ? btVector3(0, 0, 0) : ToBt(w));
    o.applyCentralForce(force);
  }
  b.dirty = false;
}

void Scene::FlushBodies() {
  for (auto& b : bodies)
    if (b->dirty) RebuildBody(*b);
}

void Scene::Refresh(BodyProxy& b) {
  if (SettingsChanged(b)) RebuildBody(b);
}

void Scene::SyncBodies() {
  for (auto& owned : bodies) {
    BodyProxy& b = *owned;
    Rigidbody& rb = *b.rigidbody;
    if (SettingsChanged(b)) b.dirty = true;
    Transform& t = rb.transform();
    // Children: a changed shape field, a trigger switched on, or a moved or rescaled child.
    for (size_t i = 0; i < b.children.size(); ++i) {
      ColliderProxy& p = *b.children[i];
      if (Reshape(p) && (i >= b.children.size() || b.children[i] != &p)) {  // now a trigger: left the shape
        --i;
        continue;
      }
      if (i < b.layout.size() && !Near(b.layout[i], RelativeMatrix(t, p.collider->transform()))) b.dirty = true;
    }
    if (b.dirty) continue;  // the rebuild starts from the transform
    const Vec3 pos = t.position();
    const Quat rot = t.rotation();
    if (pos == b.writtenPosition && rot == b.writtenRotation) continue;
    if (!Sane(Pose{pos, rot, Vec3(1)}, b.badPoseLogged, rb.gameObject())) continue;
    const btTransform moved = MakeTransform(pos, rot);
    b.object->setWorldTransform(moved);
    // A kinematic body's velocity is worked out by Bullet from its last pose; a dynamic one jumps.
    if (!b.isKinematic) b.object->setInterpolationWorldTransform(moved);
    b.writtenPosition = pos;
    b.writtenRotation = rot;
  }
}

bool Scene::Reshape(ColliderProxy& p) {
  const ShapeSpec now = p.collider->Shape();
  if (now == p.spec) return false;
  p.spec = now;
  if (p.body && !p.object && !now.isTrigger) {
    p.body->dirty = true;  // rebuilt with the body
  } else {
    Unhome(p);
    Home(p);
  }
  return true;
}

void Scene::SettleFresh() {
  if (fresh.empty()) return;
  for (uint64_t id : fresh) {
    auto it = byId.find(id);
    if (it == byId.end()) continue;
    ColliderProxy& p = *it->second;
    p.fresh = false;
    // Unchanged and refused when built quietly: say why now (at unit scale only the fields count).
    if (!Reshape(p) && p.shape && p.shape->getShapeType() == EMPTY_SHAPE_PROXYTYPE)
      BuildShape(p.spec, Vec3(1), p.Reporter());
  }
  fresh.clear();
  FlushBodies();
}

void Scene::SyncColliders() {
  SettleFresh();
  // Pieces of one segment sit side by side in the list under the same parent: its world matrix
  // is worked out once for all of them.
  const Transform* lastParent = nullptr;
  Mat4 lastParentWorld(1);
  for (size_t i = 0; i < colliders.size(); ++i) {
    ColliderProxy& p = *colliders[i];
    if (!p.object) continue;  // part of a body: SyncBodies looks after it
    if (Reshape(p)) continue;
    const Transform& t = p.collider->transform();
    if (t.parent() && t.parent() != lastParent) {
      lastParent = t.parent();
      lastParentWorld = lastParent->LocalToWorld();
    }
    const Mat4 m = t.parent() ? lastParentWorld * t.LocalMatrix() : t.LocalMatrix();
    if (m == p.world) continue;
    const Pose before = Decompose(p.world);
    const Pose pose = Decompose(m);
    if (!Sane(pose, p.badPoseLogged, p.collider->gameObject())) continue;
    p.world = m;
    if (glm::any(glm::greaterThan(glm::abs(pose.scale - before.scale), Vec3(kLayoutTolerance)))) {
      std::unique_ptr<btCollisionShape> shape = BuildShape(p.spec, pose.scale, p.Reporter());
      p.object->setCollisionShape(shape.get());
      // Cached collision algorithms know the old shape.
      world.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(p.object->getBroadphaseHandle(),
                                                                            &dispatcher);
      p.shape = std::move(shape);
    }
    if (!p.kinematic) MakeKinematic(p);
    p.object->setWorldTransform(ObjectTransform(pose, p.spec.center));
  }
}

void Scene::WriteBack() {
  for (auto& b : bodies) {
    if (b->isKinematic || !b->object) continue;
    Transform& t = b->rigidbody->transform();
    const btTransform& pose = b->object->getWorldTransform();
    t.SetPosition(ToVec3(pose.getOrigin()));
    t.SetRotation(ToQuat(pose.getRotation()));
    // Read back as the next step will read it, so only a real move counts as a teleport.
    b->writtenPosition = t.position();
    b->writtenRotation = t.rotation();
  }
}

ColliderProxy* Scene::Resolve(const btCollisionObject* object, int childIndex) const {
  if (object->getUserIndex() == kColliderObject) return static_cast<ColliderProxy*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const BodyProxy*>(object->getUserPointer());
  if (b->children.size() == 1) return b->children[0];
  if (childIndex >= 0 && static_cast<size_t>(childIndex) < b->children.size())
    return b->children[static_cast<size_t>(childIndex)];
  return nullptr;
}

Vec3 Scene::VelocityOf(const ColliderProxy& p) const {
  if (p.object) return p.kinematic && !p.body ? ToVec3(p.object->getLinearVelocity()) : Vec3(0);
  if (!p.body) return Vec3(0);
  return p.body->isKinematic ? ToVec3(p.body->object->getLinearVelocity()) : p.body->velocityBeforeStep;
}

void Scene::SweepTriggers(std::vector<Touch>& out) {
  for (auto& owned : bodies) {
    BodyProxy& b = *owned;
    if (b.isKinematic || b.sweepRadius <= 0) continue;
    const btVector3 from = b.poseBeforeStep * b.sweepCenter;
    const btVector3 to = b.object->getWorldTransform() * b.sweepCenter;
    // Moving less than its own size, a body cannot have jumped over anything a step's overlap misses.
    if ((to - from).length() <= b.sweepRadius) continue;
    btSphereShape probe(b.sweepRadius);
    TriggerSweep sweep;
    sweep.m_collisionFilterGroup = kDynamic;
    sweep.m_collisionFilterMask = kTrigger | kBodyTrigger;
    world.convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), from),
                          btTransform(btQuaternion::getIdentity(), to), sweep);
    ColliderProxy* mover = b.children.front();
    for (const btCollisionObject* hit : sweep.hits) {
      ColliderProxy* trigger = Resolve(hit, -1);
      if (!trigger || !trigger->spec.isTrigger || trigger->body == &b) continue;
      Touch t;
      t.trigger = true;
      t.key = mover->id < trigger->id ? PairKey{mover->id, trigger->id} : PairKey{trigger->id, mover->id};
      out.push_back(t);
    }
  }
}

std::vector<Touch> Scene::CollectTouches() const {
  // A touch is a contact within this distance; a trigger needs a real overlap.
  constexpr float kContactDistance = 0.01f;
  std::vector<Touch> out;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderProxy* a = Resolve(m->getBody0(), pt.m_index0);
      ColliderProxy* b = Resolve(m->getBody1(), pt.m_index1);
      if (!a || !b || a == b) continue;
      const bool trigger = a->spec.isTrigger || b->spec.isTrigger;
      if (pt.getDistance() > (trigger ? 0.0f : kContactDistance)) continue;
      if (trigger && !a->body && !b->body) continue;  // a trigger needs a body on one side
      if (a->body && a->body == b->body) continue;    // a body's own trigger
      Touch t;
      t.trigger = trigger;
      t.point = ToVec3(pt.getPositionWorldOnB());
      t.normal = ToVec3(pt.m_normalWorldOnB);
      t.velocityA = VelocityOf(*a);
      t.velocityB = VelocityOf(*b);
      if (a->id < b->id) {
        t.key = {a->id, b->id};
      } else {
        t.key = {b->id, a->id};
        t.normal = -t.normal;
        std::swap(t.velocityA, t.velocityB);
      }
      out.push_back(t);
    }
  }
  return out;
}

}  // namespace wopple::physics
