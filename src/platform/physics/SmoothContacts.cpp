#include "platform/physics/SmoothContacts.h"

#include <btBulletDynamicsCommon.h>

namespace wopple::physics {

namespace {
constexpr btScalar kWithin45Degrees = btScalar(0.7071);

// A dynamic body that asked for smooth contacts (Rigidbody::smoothContacts), whatever its shape.
bool IsSmoothBody(const btCollisionObjectWrapper* w) {
  const btCollisionObject* o = w->getCollisionObject();
  return (o->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK) && !o->isStaticOrKinematicObject() &&
         o->hasContactResponse();
}
// A box that does not move under contacts: a static collider or a kinematic one.
bool IsFixedBox(const btCollisionObjectWrapper* w) {
  return w->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
         w->getCollisionObject()->isStaticOrKinematicObject() && w->getCollisionObject()->hasContactResponse();
}

// The box face normal (in world) nearest to `n`.
btVector3 NearestFace(const btMatrix3x3& basis, const btVector3& n) {
  btVector3 best = basis.getColumn(0);
  btScalar bestDot = -2;
  for (int i = 0; i < 3; ++i) {
    const btVector3 axis = basis.getColumn(i);
    const btScalar d = axis.dot(n);
    if (d > bestDot) { bestDot = d; best = axis; }
    if (-d > bestDot) { bestDot = -d; best = -axis; }
  }
  return best;
}

// The normal stored in a point is on B, pointing toward A.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int, const btCollisionObjectWrapper* b,
                    int, int) {
  const btCollisionObjectWrapper* box;
  if (IsSmoothBody(a) && IsFixedBox(b)) box = b;
  else if (IsSmoothBody(b) && IsFixedBox(a)) box = a;
  else return false;
  // Face normals of the box pointing toward A: outward when the box is B, inward when it is A.
  const btVector3 face = NearestFace(box->getWorldTransform().getBasis(), cp.m_normalWorldOnB);
  if (cp.m_normalWorldOnB.dot(face) >= kWithin45Degrees) cp.m_normalWorldOnB = face;
  return false;
}
}  // namespace

void InstallSmoothContacts() { gContactAddedCallback = OnContactAdded; }

}  // namespace wopple::physics
