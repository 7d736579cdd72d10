#include <gtest/gtest.h>

#include <cmath>

#include "app/autopilot/LookAhead.h"
#include "app/autopilot/Planner.h"
#include "platform/engine/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"

using namespace wopple;

namespace {

struct Piece {
  const char* tag;
  Vec3 position;
  Vec3 size;
};

struct Case {
  const char* what;
  std::vector<Piece> pieces;
  float minTargetX;  // the plan heads for a target in [minTargetX, maxTargetX]
  float maxTargetX;
  bool eitherSide = false;  // open on both sides alike: the target's distance from the middle counts
};

// Track, its top at height 0, from forward position `from` to `to`.
void Floor(World& world, float from, float to) {
  GameObject& floor = world.CreateObject("floor");
  floor.transform().SetLocalPosition({0, -0.5f, (from + to) / 2});
  floor.AddComponent<BoxCollider>().size = {10, 1, to - from};
}

// A ball rolling at 30 units a second from the middle of a lane 4 units either side, with the
// pieces of a track ahead of it in a real physics world.
SteerPlan PlanFor(const std::vector<Piece>& pieces) {
  World world(1);
  auto& physics = world.AddService(std::make_unique<PhysicsWorld>());
  Floor(world, -50, 250);
  for (const Piece& p : pieces) {
    GameObject& o = world.CreateObject(p.tag);
    o.SetTag(p.tag);
    o.transform().SetLocalPosition(p.position);
    auto& box = o.AddComponent<BoxCollider>();
    box.size = p.size;
    box.isTrigger = std::string(p.tag) == "Jumper";
  }
  BallState ball;
  ball.position = {0, 0.5f, 0};
  ball.velocity = {0, 0, 30};
  ball.speed = 30;
  LookAhead seen;
  seen.Scan(physics, ball.position, ball.halfRange, 1.0f / 60);
  return PlanSteering(ball, seen, PathChoice{});
}

TEST(Planner, SteersAroundWhatLiesAheadAndStaysOnTheGround) {
  const std::vector<Case> cases{
      {"an open track: straight on", {}, 0, 0},
      {"a block in the middle: round it", {{"Obstacle", {0, 1, 30}, {4, 2, 1.5f}}}, 2.7f, 4, true},
      {"a wall with a gap on the right: through the gap",
       {{"Obstacle", {-1.75f, 1, 30}, {6.5f, 2, 1.5f}}},
       2.2f,
       4},
      {"a wall with a gap on the left, far ahead", {{"Obstacle", {1.75f, 1, 55}, {6.5f, 2, 1.5f}}}, -4, -2.2f},
      {"a jumper pad in the middle: beside it, the sphere clear of its top", {{"Jumper", {0, 0.05f, 20}, {4, 0.1f, 3}}}, 2.45f, 4, true},
      {"a block and a wider one behind it: past both on the left",
       {{"Obstacle", {0, 1, 20}, {2, 2, 1.5f}}, {"Obstacle", {1, 1, 26}, {6, 2, 1.5f}}},
       -4,
       -2.7f},
  };
  for (const Case& c : cases) {
    const SteerPlan plan = PlanFor(c.pieces);
    const float x = c.eitherSide ? std::abs(plan.targetX) : plan.targetX;
    EXPECT_GE(x, c.minTargetX - 1e-4f) << c.what;
    EXPECT_LE(x, c.maxTargetX + 1e-4f) << c.what;
    EXPECT_FALSE(plan.jumps) << c.what;
    EXPECT_NEAR(plan.clearSeconds, PlannerSettings{}.horizon, 1e-4f) << c.what;
  }
}

TEST(Planner, AMovingBlockIsMetWhereItWillBe) {
  World world(1);
  auto& physics = world.AddService(std::make_unique<PhysicsWorld>());
  Floor(world, -50, 250);
  GameObject& block = world.CreateObject("slider");
  block.SetTag("Obstacle");
  block.transform().SetLocalPosition({-3, 1, 30});
  block.AddComponent<BoxCollider>().size = {2, 2, 1.5f};
  BallState ball;
  ball.position = {-3, 0.5f, 0};
  ball.speed = 30;
  LookAhead seen;
  seen.Scan(physics, ball.position, ball.halfRange, 1.0f / 60);
  // It slides toward the middle at 3 units a second: in the second it takes the ball to get
  // there it will have left the left edge.
  block.transform().SetLocalPosition({-3 + 3.0f / 60, 1, 30});
  seen.Scan(physics, ball.position, ball.halfRange, 1.0f / 60);
  ASSERT_EQ(seen.obstacles().size(), 1u);
  EXPECT_NEAR(seen.obstacles()[0].velocity.x, 3, 1e-3f);
  const PathOutcome stay = SimulatePath(ball, seen, {-3.5f, -3.5f}, PlannerSettings{});
  EXPECT_NEAR(stay.clearSeconds, PlannerSettings{}.horizon, 1e-4f) << "at x -3.5 the block will have slid away";
  const PathOutcome toMiddle = SimulatePath(ball, seen, {0, 0}, PlannerSettings{});
  EXPECT_LT(toMiddle.clearSeconds, 1.1f) << "the middle is where the block will be";
}

TEST(Planner, AGapInTheTrackIsJumpedFromAPadAndNotRolledInto) {
  World world(1);
  auto& physics = world.AddService(std::make_unique<PhysicsWorld>());
  Floor(world, -50, 30);
  Floor(world, 36, 250);
  GameObject& pad = world.CreateObject("pad");
  pad.SetTag("Jumper");
  pad.transform().SetLocalPosition({0, 0.05f, 27});
  auto& box = pad.AddComponent<BoxCollider>();
  box.size = {10, 0.1f, 3};
  box.isTrigger = true;
  BallState ball;
  ball.position = {0, 0.5f, 0};
  ball.speed = 40;
  LookAhead seen;
  seen.Scan(physics, ball.position, ball.halfRange, 1.0f / 60);
  ASSERT_EQ(seen.gaps().size(), 1u);
  EXPECT_NEAR(seen.gaps()[0].start, 30.5f, 1.01f);
  EXPECT_NEAR(seen.gaps()[0].end, 36, 1.01f);
  const PathOutcome over = SimulatePath(ball, seen, {0, 0}, PlannerSettings{});
  EXPECT_TRUE(over.jumps);
  EXPECT_NEAR(over.clearSeconds, PlannerSettings{}.horizon, 1e-4f) << "the pad's jump carries the ball over";

  // Without the pad the ball rolls into the gap within the second it takes to get there.
  pad.SetActive(false);
  LookAhead again;
  again.Scan(physics, ball.position, ball.halfRange, 1.0f / 60);
  const PathOutcome rolled = SimulatePath(ball, again, {0, 0}, PlannerSettings{});
  EXPECT_FALSE(rolled.jumps);
  EXPECT_NEAR(rolled.clearSeconds, 31.0f / 40, 0.05f);
}

}  // namespace
