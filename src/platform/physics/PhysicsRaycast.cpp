#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Scene.h"

namespace wopple {

namespace {
// Rays longer than this lose all precision in single floats; nothing in a level is that far.
constexpr float kLongestRay = 1e6f;
// Bullet misses a surface the ray starts on, or within a centimetre of. Rays start this far back,
// so a ground ray from a ball's bottom resting on the floor finds it (at distance 0).
constexpr float kBackoff = 0.05f;

// The nearest hit on a collider the mask and the trigger rule accept. Bullet's own closest-hit
// callback filters by broadphase group, not by the layer of each collider inside a body.
struct NearestAccepted : btCollisionWorld::RayResultCallback {
  NearestAccepted(const physics::Scene& s, uint32_t m, bool t, const btVector3& f, const btVector3& to)
      : scene(s), mask(m), triggers(t), from(f), to(to) {}
  const physics::Scene& scene;
  uint32_t mask;
  bool triggers;
  btVector3 from, to;
  Collider* collider = nullptr;
  btVector3 normal{0, 1, 0};

  bool Accepts(const physics::ColliderProxy* p) const {
    if (!p) return false;
    if (p->spec.isTrigger && !triggers) return false;
    return (mask >> p->collider->gameObject().layer()) & 1u;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (o->getUserIndex() == physics::kColliderObject) {
      const auto* p = static_cast<const physics::ColliderProxy*>(o->getUserPointer());
      if (!Accepts(p)) return false;
      if (o->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        HitBox(*o, *static_cast<const btBoxShape*>(o->getCollisionShape()), p->collider);
        return false;  // answered here
      }
      return true;
    }
    return true;  // a body: its children are told apart per hit
  }
  // An exact ray against a box collider of its own. Bullet tests rays against convex shapes with
  // an approximate cast (subsimplex or GJK) that now and then misses the faces of long boxes, such
  // as a 300-unit floor under a ball's ground check.
  void HitBox(const btCollisionObject& o, const btBoxShape& box, Collider* c) const {
    const btTransform& t = o.getWorldTransform();
    const btVector3 a = t.invXform(from), b = t.invXform(to), d = b - a;
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
      if (btFabs(d[i]) < SIMD_EPSILON) {
        if (a[i] < -half[i] || a[i] > half[i]) return;
        continue;
      }
      btScalar t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
      if (t0 > t1) std::swap(t0, t1);
      if (t0 > enter) {
        enter = t0;
        axis = i;
      }
      leave = std::min(leave, t1);
      if (enter > leave) return;
    }
    // A ray that starts inside finds nothing, as with Bullet's own test of the other shapes.
    if (axis < 0 || enter >= m_closestHitFraction) return;
    btVector3 n(0, 0, 0);
    n[axis] = d[axis] > 0 ? -1 : 1;
    // Bullet asks needsCollision on a const callback, but the callback is ours and not shared.
    auto& self = const_cast<NearestAccepted&>(*this);
    self.m_closestHitFraction = enter;
    self.m_collisionObject = &o;
    self.collider = c;
    self.normal = t.getBasis() * n;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const physics::ColliderProxy* p = scene.Resolve(r.m_collisionObject, child);
    if (!Accepts(p)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    collider = p->collider;
    normal = normalInWorldSpace ? r.m_hitNormalLocal
                                : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                                                bool hitTriggers) const {
  const float length = glm::length(direction);
  if (!physics::Finite(origin) || !std::isfinite(length) || length < 1e-12f || !(maxDistance > 0)) return std::nullopt;
  const Vec3 dir = direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = physics::ToBt(origin - dir * kBackoff);
  const btVector3 to = physics::ToBt(origin + dir * reach);
  scene_->SettleFresh();
  NearestAccepted cb(*scene_, layerMask, hitTriggers, from, to);
  scene_->world.rayTest(from, to, cb);
  if (!cb.collider) return std::nullopt;
  RaycastHit hit;
  hit.distance = std::max(0.0f, cb.m_closestHitFraction * (reach + kBackoff) - kBackoff);
  hit.point = origin + dir * hit.distance;
  hit.normal = glm::normalize(physics::ToVec3(cb.normal));
  hit.collider = cb.collider;
  return hit;
}

}  // namespace wopple
