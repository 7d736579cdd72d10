#include <gtest/gtest.h>

#include "balls/MeshAnimators.h"
#include "platform/engine/World.h"
#include "testing/Frames.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// A body with a mesh under it; the mesh turns as the body travels.
template <class Animator>
struct Rig {
  World world;
  GameObject& body = world.CreateObject("Body");
  GameObject& mesh = world.CreateObject("Mesh", &body.transform());
  Animator& animator = mesh.AddComponent<Animator>();
  explicit Rig(float speed) {
    animator.movingSpeed = speed;
    Step(world, 1);  // Start: the first frame turns by nothing
  }
  void MoveBy(Vec3 d) {
    body.transform().SetLocalPosition(body.transform().localPosition() + d);
    Step(world, 1);
  }
  // The mesh's turn from where it started, as an angle about an axis.
  float DegreesAbout(Vec3 axis) const {
    const Quat q = mesh.transform().rotation();
    return glm::degrees(glm::angle(q)) * glm::sign(glm::dot(glm::axis(q), axis));
  }
};

TEST(MeshAnimators, ABodyThatStandsStillTurnsNothing) {
  Rig<BallMeshRolling> roll(100);
  Rig<CarTireRolling> tyre(100);
  Rig<WingsRotation> wings(100);
  Step(roll.world, 30);
  Step(tyre.world, 30);
  Step(wings.world, 30);
  EXPECT_FLOAT_EQ(glm::angle(roll.mesh.transform().rotation()), 0);
  EXPECT_FLOAT_EQ(glm::angle(tyre.mesh.transform().rotation()), 0);
  EXPECT_FLOAT_EQ(glm::angle(wings.mesh.transform().rotation()), 0);
}

TEST(MeshAnimators, EachTurnsByTheDistanceTravelledAboutItsAxis) {
  Rig<CarTireRolling> tyre(10);
  tyre.MoveBy({0, 0, 2});
  EXPECT_NEAR(tyre.DegreesAbout(kRight), 20, 1e-3);
  tyre.MoveBy({0, 0, -1.5f});  // backwards: a distance, so the same way round
  EXPECT_NEAR(tyre.DegreesAbout(kRight), 35, 1e-3);

  Rig<WingsRotation> wings(10);
  wings.MoveBy({3, 0, 4});  // 5 units
  EXPECT_NEAR(wings.DegreesAbout(kUp), 50, 1e-3);

  Rig<BallMeshRolling> roll(10);
  roll.MoveBy({0, 0, 3});
  EXPECT_NEAR(roll.DegreesAbout(kRight), 30, 1e-3) << "straight ahead: no lean";
}

TEST(MeshAnimators, TheRollingBallLeansWithSidewaysMoves) {
  Rig<BallMeshRolling> roll(0);  // no forward turn, so only the lean shows
  roll.MoveBy({0.5f, 0, 0});
  EXPECT_NEAR(roll.DegreesAbout(kForward), 15, 1e-3);
  roll.MoveBy({-0.5f, 0, 0});
  EXPECT_NEAR(glm::degrees(glm::angle(roll.mesh.transform().rotation())), 0, 1e-3) << "back again, upright again";
}

}  // namespace
