#pragma once
#include <vector>

#include "platform/engine/Fields.h"
#include "platform/physics/Collider.h"

namespace wopple {

// The collider shapes content can place. Sizes are in the object's own space and follow its
// scale, as the content editor shows them.

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  static void DeclareFields(FieldList<BoxCollider>& f);
  ShapeSpec Shape() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;  // scaled by the largest of the object's three scale factors
  static void DeclareFields(FieldList<SphereCollider>& f);
  ShapeSpec Shape() const override;
};

// A round shape along one of the object's axes.
class AxialCollider : public Collider {
 public:
  float radius = 0.5f;  // scaled by the larger scale factor across the axis
  float height = 2;     // scaled by the factor along the axis
  int direction = 1;    // the long axis: 0 = X, 1 = Y, 2 = Z

 protected:
  template <class T>
  static void AxialFields(FieldList<T>& f);
  ShapeSpec Axial(ShapeKind kind) const;
};

// A cylinder with a half sphere at each end; height counts the caps.
class CapsuleCollider : public AxialCollider {
 public:
  static void DeclareFields(FieldList<CapsuleCollider>& f) { AxialFields(f); }
  ShapeSpec Shape() const override { return Axial(ShapeKind::Capsule); }
};

class CylinderCollider : public AxialCollider {
 public:
  static void DeclareFields(FieldList<CylinderCollider>& f) { AxialFields(f); }
  ShapeSpec Shape() const override { return Axial(ShapeKind::Cylinder); }
};

// The convex hull of a set of points: prisms, wedges, any convex piece.
class ConvexCollider : public Collider {
 public:
  std::vector<Vec3> points;
  static void DeclareFields(FieldList<ConvexCollider>& f);
  ShapeSpec Shape() const override;
};

}  // namespace wopple
