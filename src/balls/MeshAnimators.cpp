#include "balls/MeshAnimators.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/World.h"

namespace wopple {

namespace {

void TurnAboutWorldAxis(Transform& mesh, const Vec3& axis, float degrees) {
  if (degrees != 0) mesh.SetRotation(glm::angleAxis(glm::radians(degrees), axis) * mesh.rotation());
}

Vec3 ParentPosition(const Transform& mesh) { return mesh.parent() ? mesh.parent()->position() : mesh.position(); }

}  // namespace

template <MeshTurn Turn>
void MeshAnimator<Turn>::Start() {
  ballLastPosition = ParentPosition(transform());
}

template <MeshTurn Turn>
void MeshAnimator<Turn>::Update() {
  const Vec3 p = ParentPosition(transform());
  // A distance: the turn is the same whichever way the parent moves.
  const float degrees = glm::distance(ballLastPosition, p) * movingSpeed;
  if constexpr (Turn == MeshTurn::Wings) {
    TurnAboutWorldAxis(transform(), kUp, degrees);
  } else {
    TurnAboutWorldAxis(transform(), kRight, degrees);
  }
  if constexpr (Turn == MeshTurn::Rolling) {
    // The mesh sits at its parent's X, so the lean follows the parent's sideways movement.
    TurnAboutWorldAxis(transform(), kForward, (transform().position().x - ballLastPosition.x) * 30);
  }
  ballLastPosition = p;
}

template class MeshAnimator<MeshTurn::Rolling>;
template class MeshAnimator<MeshTurn::Tyre>;
template class MeshAnimator<MeshTurn::Wings>;

}  // namespace wopple
