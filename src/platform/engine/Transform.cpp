/*
 * Keeps a local pose and derives the world pose from the parent chain on demand. Setters end in
 * MarkChanged, which marks the subtree stale; the getters for matrix, rotation and scale each
 * recompute their own part, after asking the parent, and clear its bit. World setters convert to
 * local values and go through the local setters. Changing a pose field without MarkChanged would
 * leave old values in the caches below.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"

namespace wopple {

// Scale applies to a point first, then rotation, then translation.
Mat4 Transform::LocalMatrix() const {
  Mat4 m = glm::translate(Mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

void Transform::MarkChanged() {
  // A getter refreshes the parent before itself, so a parent with all bits set has no child with a
  // bit clear, and the walk can stop.
  if (stale_ == kAll) return;  // the whole subtree is marked already
  stale_ = kAll;
  for (Transform* c : children_) c->MarkChanged();
}

void Transform::SetLocalPosition(const Vec3& p) {
  localPosition_ = p;
  MarkChanged();
}

void Transform::SetLocalRotation(const Quat& q) {
  localRotation_ = q;
  MarkChanged();
}

void Transform::SetLocalScale(const Vec3& s) {
  localScale_ = s;
  MarkChanged();
}

// Each is worked out from the parent's as before, so the figures are the same to the bit.
const Mat4& Transform::LocalToWorld() const {
  if (stale_ & kMatrix) {
    world_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
    stale_ &= ~kMatrix;
  }
  return world_;
}

Vec3 Transform::position() const {
  // An object's own rotation and scale do not move its origin, so the parent's matrix is enough.
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
  if (stale_ & kRotation) {
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    stale_ &= ~kRotation;
  }
  return worldRotation_;
}

void Transform::SetRotation(const Quat& world) {
  // Undoes the parent's turn: under a parent at 90 degrees about Y, a world turn of 120 becomes a
  // local 30.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vec3 Transform::lossyScale() const {
  if (stale_ & kScale) {
    worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    stale_ &= ~kScale;
  }
  return worldScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
  return Vec3(LocalToWorld() * Vec4(local, 1));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
  return Vec3(glm::inverse(LocalToWorld()) * Vec4(world, 1));
}

void Transform::Translate(const Vec3& offset, bool ownAxes) {
  SetPosition(position() + (ownAxes ? rotation() * offset : offset));
}

void Transform::Rotate(const Vec3& eulerDegrees) {
  SetLocalRotation(localRotation_ * EulerDegrees(eulerDegrees));
}

// Counts a transform as its own child, which also stops SetParent from putting an object under
// itself.
bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) {
    spdlog::error("cannot put '{}' under its own descendant '{}'", owner_.name(), parent->owner_.name());
    return;
  }
  // Read before relinking, since these values depend on the old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasActive = owner_.activeInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  MarkChanged();
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent scale of 2 gives local scale 3.
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
    SetLocalScale(worldScale / ps);
  }
  owner_.HierarchyChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

// Each name steps one level, to the first child so named; an empty path gives this transform, and
// ".." from a root gives null.
Transform* Transform::Find(std::string_view path) const {
  return FollowPath(const_cast<Transform*>(this), path, [](Transform* at, std::string_view name) -> Transform* {
    if (name == "..") return at->parent_;
    for (Transform* c : at->children_)
      if (c->owner_.name() == name) return c;
    return nullptr;
  });
}

}  // namespace wopple
