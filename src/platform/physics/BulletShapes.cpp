/*
 * Builds Bullet collision shapes with the object's scale already worked into their dimensions, and
 * splits world matrices into poses. BuildShape settles the axis and passes the spec to the builder
 * of its kind. Each builder checks the spec first, where a bad value is logged, and then the
 * scaled result, where a vanished size quietly gives an empty shape. Callers therefore get a shape
 * object even for bad input, never null.
 */
#include "platform/physics/BulletShapes.h"

#include <algorithm>
#include <btBulletCollisionCommon.h>
#include <cmath>
#include <spdlog/spdlog.h>

#include "platform/physics/BulletMath.h"

namespace wopple::physics {

namespace {
// Bullet keeps a margin inside boxes and cylinders; thin pieces need a thinner one.
constexpr float kMargin = 0.04f;
constexpr float kHullMargin = 0.01f;  // hulls grow by their margin: keep prisms close to their points

// Compares magnitudes, so a mirrored (negative) scale counts by its size.
float MaxOf(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

// An empty owner silences the log, but the result is the same empty shape.
std::unique_ptr<btCollisionShape> Nothing(std::string_view owner, const char* why) {
  if (!owner.empty()) spdlog::error("collider on '{}': {}; it touches nothing", owner, why);
  return std::make_unique<btEmptyShape>();
}

// A shape scaled to nothing (an object popping in from scale 0) is valid and simply touches nothing.
std::unique_ptr<btCollisionShape> Vanished() { return std::make_unique<btEmptyShape>(); }

// The margin is at most a quarter of the smallest half extent: a half extent of 0.08 gives 0.02,
// while 0.2 would give 0.05 and is capped at 0.04.
void FitMargin(btConvexInternalShape& shape, const btVector3& halfExtents) {
  const float smallest = std::min({halfExtents.x(), halfExtents.y(), halfExtents.z()});
  shape.setMargin(std::min(kMargin, 0.25f * smallest));
}

std::unique_ptr<btCollisionShape> Box(const ShapeSpec& s, const Vec3& scale, std::string_view owner) {
  if (!Finite(s.size) || s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0)
    return Nothing(owner, "box size must be positive");
  // The absolute value keeps the half extents positive under a mirrored scale.
  const Vec3 half = glm::abs(s.size * scale) * 0.5f;
  if (!Finite(half) || half.x <= 0 || half.y <= 0 || half.z <= 0) return Vanished();
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  FitMargin(*box, ToBt(half));
  return box;
}

std::unique_ptr<btCollisionShape> Sphere(const ShapeSpec& s, const Vec3& scale, std::string_view owner) {
  if (!std::isfinite(s.radius) || s.radius <= 0) return Nothing(owner, "sphere radius must be positive");
  // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1, 2, -3)
  // becomes 1.5.
  const float r = s.radius * std::max(MaxOf(scale.x, scale.y), std::abs(scale.z));
  if (!std::isfinite(r) || r <= 0) return Vanished();
  return std::make_unique<btSphereShape>(r);
}

// Radius and full height of a capsule or cylinder along `axis` at `scale`.
struct Round {
  float radius;
  float height;
};
// The axis must be 0, 1 or 2 here, as it indexes the scale; BuildShape sees to that. The other two
// axes share one radius, so the larger scale counts: axis 1, radius 0.5 and height 2 at scale (1,
// 3, 2) give radius 1 and height 6.
Round Scaled(const ShapeSpec& s, const Vec3& scale) {
  const int a = s.axis;
  const float across = MaxOf(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  return {s.radius * across, s.height * std::abs(scale[a])};
}

std::unique_ptr<btCollisionShape> Capsule(const ShapeSpec& s, const Vec3& scale, std::string_view owner) {
  if (!std::isfinite(s.radius) || !std::isfinite(s.height) || s.radius <= 0 || s.height < 0)
    return Nothing(owner, "capsule radius must be positive");
  const Round r = Scaled(s, scale);
  if (!std::isfinite(r.radius) || !std::isfinite(r.height) || r.radius <= 0) return Vanished();
  // Bullet wants only the straight part between the caps: radius 1 and height 6 leave 4. A height
  // under two radii gives 0, which is a sphere, so a zero height is accepted above.
  const float body = std::max(r.height - 2 * r.radius, 0.0f);  // the height counts both caps
  switch (s.axis) {
    case 0: return std::make_unique<btCapsuleShapeX>(r.radius, body);
    case 2: return std::make_unique<btCapsuleShapeZ>(r.radius, body);
    default: return std::make_unique<btCapsuleShape>(r.radius, body);
  }
}

std::unique_ptr<btCollisionShape> Cylinder(const ShapeSpec& s, const Vec3& scale, std::string_view owner) {
  if (!std::isfinite(s.radius) || !std::isfinite(s.height) || s.radius <= 0 || s.height <= 0)
    return Nothing(owner, "cylinder radius and height must be positive");
  const Round r = Scaled(s, scale);
  if (!std::isfinite(r.radius) || !std::isfinite(r.height) || r.radius <= 0 || r.height <= 0) return Vanished();
  // Half extents are the radius on two axes and half the height along the third: axis 0, radius 1
  // and height 6 give (3, 1, 1).
  btVector3 half(r.radius, r.radius, r.radius);
  half[s.axis] = r.height * 0.5f;
  std::unique_ptr<btConvexInternalShape> c;
  switch (s.axis) {
    case 0: c = std::make_unique<btCylinderShapeX>(half); break;
    case 2: c = std::make_unique<btCylinderShapeZ>(half); break;
    default: c = std::make_unique<btCylinderShape>(half); break;
  }
  FitMargin(*c, half);
  return c;
}

std::unique_ptr<btCollisionShape> Convex(const ShapeSpec& s, const Vec3& scale, std::string_view owner) {
  if (!s.points || s.points->size() < 4) return Nothing(owner, "a convex shape needs at least 4 points");
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& p : *s.points) {
    if (!Finite(p)) return Nothing(owner, "a convex point is not a finite number");
    // Scaled point by point, since the hull gets no scale of its own. False puts off the bounds,
    // which are then computed once after the loop instead of for every point.
    hull->addPoint(ToBt(p * scale), false);
  }
  // Tested after the points, so a bad point is still logged while the object is scaled to zero.
  if (!Finite(scale) || scale.x == 0 || scale.y == 0 || scale.z == 0) return Vanished();
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  btVector3 lo, hi;
  hull->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 extent = hi - lo - btVector3(2, 2, 2) * kHullMargin;
  if (extent.x() <= 1e-6f || extent.y() <= 1e-6f || extent.z() <= 1e-6f)
    return Nothing(owner, "the convex points are flat");
  return hull;
}
}  // namespace

// A bad axis is replaced in a copy, leaving the caller's spec alone. The second call passes this
// test because axis 1 is in range, so it recurses only once.
std::unique_ptr<btCollisionShape> BuildShape(const ShapeSpec& spec, const Vec3& scale, std::string_view owner) {
  if ((spec.kind == ShapeKind::Capsule || spec.kind == ShapeKind::Cylinder) && (spec.axis < 0 || spec.axis > 2)) {
    ShapeSpec fixed = spec;
    fixed.axis = 1;
    if (!owner.empty()) spdlog::error("collider on '{}': direction {} is not 0, 1 or 2; using 1 (Y)", owner, spec.axis);
    return BuildShape(fixed, scale, owner);
  }
  switch (spec.kind) {
    case ShapeKind::Box: return Box(spec, scale, owner);
    case ShapeKind::Sphere: return Sphere(spec, scale, owner);
    case ShapeKind::Capsule: return Capsule(spec, scale, owner);
    case ShapeKind::Cylinder: return Cylinder(spec, scale, owner);
    case ShapeKind::Convex: return Convex(spec, scale, owner);
  }
  // Reached only when kind holds a value outside the cases above.
  return Nothing(owner, "unknown shape");
}

Pose Decompose(const Mat4& m) {
  Pose p;
  // The fourth column of the matrix is the translation.
  p.position = Vec3(m[3]);
  glm::mat3 r(1);
  for (int i = 0; i < 3; ++i) {
    const Vec3 axis(m[i]);
    const float len = glm::length(axis);
    p.scale[i] = len;
    // Dividing by the length leaves a pure direction: a first column of (0, 2, 0) gives scale.x 2
    // and the axis (0, 1, 0). A column of almost no length keeps its identity axis, which avoids
    // dividing by zero.
    if (len > 1e-12f) r[i] = axis / len;
  }
  p.rotation = glm::normalize(glm::quat_cast(r));
  return p;
}

}  // namespace wopple::physics
