/*
 * Turns the editable fields of each collider into a ShapeSpec, the description the physics world
 * asks for every step. Each Shape() starts from Base, which fills in what all colliders share, and
 * then adds its own sizes. The field declarations offer the same members to content by name.
 */
#include "platform/physics/Colliders.h"

#include <cstring>

namespace wopple {

namespace {
template <class T>
void CommonFields(FieldList<T>& f) {
  // Members of the base: named as members of T so the field setter casts to T.
  f.template Add<Vec3>("center", &T::center).template Add<bool>("isTrigger", &T::isTrigger);
}

ShapeSpec Base(const Collider& c, ShapeKind kind) {
  ShapeSpec s;
  s.kind = kind;
  s.center = c.center;
  s.isTrigger = c.isTrigger;
  return s;
}

// FNV-1a over the points' bytes: a change of any point reshapes the hull.
uint64_t HashPoints(const std::vector<Vec3>& points) {
  uint64_t h = 1469598103934665603ull;
  for (const Vec3& p : points) {
    unsigned char bytes[sizeof(Vec3)];
    std::memcpy(bytes, &p, sizeof(Vec3));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  }
  return h ^ points.size();
}
}  // namespace

void BoxCollider::DeclareFields(FieldList<BoxCollider>& f) {
  f.Add("size", &BoxCollider::size);
  CommonFields(f);
}
ShapeSpec BoxCollider::Shape() const {
  ShapeSpec s = Base(*this, ShapeKind::Box);
  s.size = size;
  return s;
}

void SphereCollider::DeclareFields(FieldList<SphereCollider>& f) {
  f.Add("radius", &SphereCollider::radius);
  CommonFields(f);
}
ShapeSpec SphereCollider::Shape() const {
  ShapeSpec s = Base(*this, ShapeKind::Sphere);
  s.radius = radius;
  return s;
}

template <class T>
void AxialCollider::AxialFields(FieldList<T>& f) {
  f.template Add<float>("radius", &T::radius).template Add<float>("height", &T::height);
  f.template Add<int>("direction", &T::direction);
  CommonFields(f);
}
// The template's body is visible only in this file, while the header's inline DeclareFields call
// it, so each axial type needs its instantiation here or the program will not link.
template void AxialCollider::AxialFields(FieldList<CapsuleCollider>&);
template void AxialCollider::AxialFields(FieldList<CylinderCollider>&);

ShapeSpec AxialCollider::Axial(ShapeKind kind) const {
  ShapeSpec s = Base(*this, kind);
  s.radius = radius;
  s.height = height;
  s.axis = direction;
  return s;
}

void ConvexCollider::DeclareFields(FieldList<ConvexCollider>& f) {
  f.Add("points", &ConvexCollider::points);
  CommonFields(f);
}
ShapeSpec ConvexCollider::Shape() const {
  ShapeSpec s = Base(*this, ShapeKind::Convex);
  // The spec borrows the vector, so it must not outlive this collider. Editing points in place
  // leaves the pointer unchanged; only the hash shows it.
  s.points = &points;
  s.pointsHash = HashPoints(points);
  return s;
}

}  // namespace wopple
