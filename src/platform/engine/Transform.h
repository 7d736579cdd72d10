#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

class GameObject;

// Position, rotation and scale of an object, relative to its parent; children kept in order.
// The world matrix, rotation and scale are kept once worked out: every change of the local pose
// or of the parent marks this transform and everything below it, so a read of an unchanged
// object costs no walk up the parent chain.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return owner_; }

  const Vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vec3& p);
  const Quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quat& q);
  const Vec3& localScale() const { return localScale_; }
  void SetLocalScale(const Vec3& s);

  Vec3 position() const;
  void SetPosition(const Vec3& world);
  Quat rotation() const;
  void SetRotation(const Quat& world);
  Vec3 lossyScale() const;
  Vec3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
  void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }

  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }
  Vec3 forward() const { return rotation() * kForward; }

  Mat4 LocalMatrix() const;
  const Mat4& LocalToWorld() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;
  Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

  // Moves along the object's own axes (rotation only, not scale), or along the world's.
  void Translate(const Vec3& offset, bool ownAxes = true);
  // Adds a rotation in degrees about the object's own axes.
  void Rotate(const Vec3& eulerDegrees);

  Transform* parent() const { return parent_; }
  // Re-parents; keeps the world pose when asked (the default), otherwise keeps the local one.
  // A parent inside the object's own subtree is refused (logged, nothing changes).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  // Finds a descendant by a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;

 private:
  friend class World;
  // What is out of date below a change; a set bit on a transform is set on all of its subtree.
  enum Stale : uint8_t { kMatrix = 1, kRotation = 2, kScale = 4, kAll = 7 };
  void MarkChanged();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  mutable uint8_t stale_ = kAll;
  mutable Mat4 world_{1};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace wopple
