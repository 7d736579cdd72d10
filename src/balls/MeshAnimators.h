#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Animators that turn a ball's mesh as its parent, the moving ball body, travels: the body never
// simulates rotation, so the rolling is drawn here. Each turns the mesh about its own position,
// around a world axis, by the parent's distance travelled times `movingSpeed` (degrees per unit);
// the first frame turns by nothing.
enum class MeshTurn {
  Rolling,  // forward about the right axis, leaning about the forward axis with sideways moves
  Tyre,     // a car tyre: forward about the right axis
  Wings,    // about the up axis
};

template <MeshTurn Turn>
class MeshAnimator : public Behaviour {
 public:
  float movingSpeed = 0;
  static void DeclareFields(FieldList<MeshAnimator>& f) { f.Add("movingSpeed", &MeshAnimator::movingSpeed); }
  void Start() override;
  void Update() override;

 private:
  Vec3 ballLastPosition{0};
};

using BallMeshRolling = MeshAnimator<MeshTurn::Rolling>;
using CarTireRolling = MeshAnimator<MeshTurn::Tyre>;
using WingsRotation = MeshAnimator<MeshTurn::Wings>;

}  // namespace wopple
