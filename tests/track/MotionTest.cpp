// The per-frame and per-step motions: bouncing, wall cubes, sliding walls, triangle rows, and the
// placement and timed removal made on activation or before the first frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObstacleScene.h"
#include "track/obstacles/Bouncing.h"
#include "platform/engine/Animator.h"
#include "track/obstacles/OpenWayObstacle.h"
#include "track/obstacles/TableRotator.h"
#include "track/obstacles/TimerDestroy.h"
#include "track/obstacles/TrianglesUpDownMovement.h"
#include "track/obstacles/WallCube.h"
#include "track/obstacles/WallCubeMovement.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

struct BounceCase {
  const char* name;
  float startHeight;
  bool everMoves;
};

class BouncingCase : public ::testing::TestWithParam<BounceCase> {};

// Runs 300 frames, five seconds. With a gravity of 100, as the next test has it, the fall from 12
// to 5 takes about 0.37 seconds and each rebound keeps a fifth of the speed, so the pillar settles
// long before the end.
TEST_P(BouncingCase, ComesToRestOnTheFloorAtHeightFive) {
  const BounceCase& c = GetParam();
  ObstacleScene s;
  GameObject& o = s.Object("pillar", {2, c.startHeight, 7});
  Bouncing& b = o.AddComponent<Bouncing>();
  EXPECT_TRUE(b.startBouncing) << "set on activation";
  float lowest = c.startHeight, firstStep = 0;
  bool moved = false;
  for (int i = 0; i < 300; ++i) {
    s.Frames(1);
    const float y = o.transform().position().y;
    if (i == 1) firstStep = y;  // the first fixed step falls in the second 60 Hz frame
    lowest = std::min(lowest, y);
    moved |= y != c.startHeight;
  }
  const Vec3 p = o.transform().position();
  EXPECT_FLOAT_EQ(p.y, 5) << "at rest on the floor";
  EXPECT_FLOAT_EQ(p.x, 2);
  EXPECT_FLOAT_EQ(p.z, 7);
  for (int i = 0; i < 30; ++i) {
    s.Frames(1);
    EXPECT_EQ(o.transform().position().y, 5) << "stays on the floor";
  }
  // The Below case starts at 3, and so does lowest, so the floor limit can hold only for starts at
  // 5 or more.
  if (c.startHeight >= 5) {
    EXPECT_GE(lowest, 5) << "never below the floor";
  } else {
    EXPECT_FLOAT_EQ(firstStep, 5) << "put on the floor at its first step";
  }
  EXPECT_EQ(moved, c.everMoves);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, BouncingCase,
                         ::testing::Values(BounceCase{"Above", 12, true}, BounceCase{"Below", 3, true},
                                           BounceCase{"OnTheFloor", 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Bouncing, BouncesBackWithAFifthOfItsSpeed) {
  ObstacleScene s;
  GameObject& o = s.Object("pillar", {0, 10, 0});
  Bouncing& b = o.AddComponent<Bouncing>();
  float before = 0;
  // Each frame is one fixed step long, so when the velocity turns positive, before still holds the
  // falling velocity from one step earlier.
  for (int i = 0; i < 200 && b.velocity.y <= 0; ++i) {
    before = b.velocity.y;
    s.world.Frame(GameTime::kFixedStep);
  }
  ASSERT_GT(b.velocity.y, 0) << "it bounced";
  // The bouncing step adds its own gravity first and then turns a fifth of the result upward: a
  // fall of 5 units arrives at about -31.6 and leaves at about 6.3.
  EXPECT_NEAR(b.velocity.y, -(before - 100 * GameTime::kFixedStep) * 0.2f, 1e-3f);
}

// No frame is run, so everything checked here is set by AddComponent. The y scale goes from 1 to
// the drawn height while x and z stay as they were.
TEST(WallCube, HeightFiveToTwelveAndAmplitudeTwoForTheLowWalls) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    World world(seed);
    GameObject& o = world.CreateObject("cube");
    o.transform().SetLocalScale({3, 1, 0.5f});
    WallCube& w = o.AddComponent<WallCube>();
    SCOPED_TRACE(seed);
    ASSERT_GE(w.maximumHeight, 5);
    ASSERT_LE(w.maximumHeight, 12);
    EXPECT_EQ(o.transform().localScale(), Vec3(3, static_cast<float>(w.maximumHeight), 0.5f));
    if (w.maximumHeight <= 7) {
      EXPECT_EQ(w.movement, 2);
    }
    EXPECT_GE(w.movement, 2);
    // The halving is in whole numbers: height 7 gives 3, which leaves 2 as the only whole
    // movement, while height 12 gives 6.
    EXPECT_LT(w.movement, std::max(3, w.maximumHeight / 2));
    EXPECT_LE(std::abs(o.transform().position().y), w.movement);
  }
}

TEST(WallCube, GlidesBetweenItsTwoTurningHeights) {
  ObstacleScene s;
  GameObject& o = s.Object("cube", {4, 0, 9});
  WallCube& w = o.AddComponent<WallCube>();
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 60 * 20; ++i) {
    s.Frames(1);
    const float y = o.transform().position().y;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  // The turn may come up to 0.5 short of the full movement but not beyond it: for a movement of 2
  // the top lies between 1.5 and 2.
  EXPECT_GE(hi, w.movement - 0.5f);
  EXPECT_LE(hi, w.movement);
  EXPECT_LE(lo, 0.5f - w.movement);
  EXPECT_GE(lo, -w.movement);
  EXPECT_EQ(o.transform().position().x, 4);
  EXPECT_EQ(o.transform().position().z, 9);
}

TEST(WallCubeMovement, TurnsOnTheFirstFramePastOneAndAHalfUnits) {
  for (bool right : {true, false}) {
    ObstacleScene s;
    GameObject& o = s.Object("wall", {1, 0, 0});
    WallCubeMovement& m = o.AddComponent<WallCubeMovement>();
    m.moveRight = right;
    s.Frames(1);
    ASSERT_GE(m.smoothFactor, 0.5f);
    ASSERT_LE(m.smoothFactor, 2.0f);
    const float step = static_cast<float>(kFrame) * m.smoothFactor;
    const float sign = right ? 1.0f : -1.0f;
    float far = 0;
    int turns = 0;
    for (int i = 0; i < 600; ++i) {
      const bool was = m.moveRight;
      s.Frames(1);
      const float gone = sign * (o.transform().position().x - 1);
      // turns++ runs only when the direction has changed, so far keeps the distance at the first
      // turn and later turns are just counted.
      if (m.moveRight != was && turns++ == 0) far = gone;
    }
    SCOPED_TRACE(right);
    // With turns 1.5 either side of the start, three of them take 1.5 + 3 + 3 = 7.5 units in ten
    // seconds. The seed's smoothFactor has to be about 0.75 or more for that, so another seed or
    // draw order can fail here.
    EXPECT_GT(turns, 2) << "keeps turning";
    EXPECT_GT(far, 1.5f);
    EXPECT_LE(far, 1.5f + step + 1e-4f) << "turns on the first frame past 1.5";
    EXPECT_LE(std::abs(o.transform().position().x - 1), 1.5f + 2 * step) << "back and forth around its start";
  }
}

TEST(TrianglesUpDownMovement, RowsTakeTurnsGoingDownToFiveAndUpToEight) {
  ObstacleScene s;
  GameObject& left = s.Object("left", {-2, 6.5f, 0});
  GameObject& right = s.Object("right", {2, 6.5f, 0});
  TrianglesUpDownMovement& t = s.Object("rows").AddComponent<TrianglesUpDownMovement>();
  t.leftSideTriangleObjs = {left.ref()};
  t.rightSideTriangleObjs = {right.ref()};
  // A second generator with the scene's seed repeats the component's draws, so they must be taken
  // in its order: first the side, then one interval after each swap.
  Random copy(kSeed);
  const bool leftDownFirst = copy.Range(0, 2) == 1;
  double at = 0;
  float leftFrom = 6.5f;
  for (int swap = 0; swap < 4; ++swap) {
    // The side flips on odd swaps: with leftDownFirst false, swap 0 sends the left row up and swap
    // 1 sends it down.
    const bool leftDown = (swap % 2 == 0) == leftDownFirst;
    s.Until(at + 0.5);
    SCOPED_TRACE(swap);
    const float leftTo = leftDown ? 5.0f : 8.0f;
    EXPECT_NEAR(left.transform().position().y, (leftFrom + leftTo) / 2, 0.1f) << "linear, one second";
    leftFrom = leftTo;
    // A tenth past the one-second move, yet before the next swap, which comes at least 1.5 seconds
    // after this one.
    s.Until(at + 1.1);
    EXPECT_FLOAT_EQ(left.transform().position().y, leftDown ? 5 : 8);
    EXPECT_FLOAT_EQ(right.transform().position().y, leftDown ? 8 : 5);
    EXPECT_FLOAT_EQ(left.transform().position().x, -2);
    at += copy.Range(1.5f, 3.5f);
  }
}

TEST(TableRotator, PlaysItsAnimatorAtASpeedFromItsBand) {
  for (bool fast : {false, true}) {
    ObstacleScene s;
    GameObject& o = s.Object("table");
    o.AddComponent<Animator>();
    o.AddComponent<TableRotator>().inSpeed = fast;
    s.Frames(1);
    Random copy(kSeed);
    const float want = fast ? copy.Range(0.4f, 0.8f) : copy.Range(0.1f, 0.4f);
    SCOPED_TRACE(fast);
    EXPECT_EQ(o.GetComponent<Animator>()->speed, want);
  }
}

TEST(TimerDestroy, RemovesItsObjectAfterItsTimeOfGameTime) {
  ObstacleScene s;
  GameObject& o = s.Object("spark");
  o.AddComponent<TimerDestroy>().time = 0.5f;
  // Kept as a reference that can be tested, because o itself dangles once the object is removed.
  const ObjectRef ref = o.ref();
  // At half scale, 0.5 seconds of game time last a full unscaled second, so a timer on unscaled
  // time would already fire at 0.25 of game time.
  s.world.time().timeScale = 0.5f;  // game time, not wall time
  s.Until(0.45);
  EXPECT_TRUE(ref);
  s.Until(0.55);
  EXPECT_FALSE(ref);
}

TEST(OpenWayObstacle, PlacedAtARandomXWithinItsRangeKeepingYAndZ) {
  for (float range : {0.0f, 2.5f}) {
    ObstacleScene s;
    GameObject& o = s.Object("gap", {3, 1, 40});
    // Switched off while the component is added, so that range is set before activation places the
    // object.
    o.SetActive(false);
    o.AddComponent<OpenWayObstacle>().range = range;
    o.SetActive(true);
    const Vec3 p = o.transform().position();
    SCOPED_TRACE(range);
    // The start x of 3 lies outside both ranges, so these checks show that x is replaced, not
    // kept.
    if (range == 0) {
      EXPECT_EQ(p.x, 0);
    }
    EXPECT_LE(std::abs(p.x), range);
    EXPECT_EQ(p.y, 1);
    EXPECT_EQ(p.z, 40);
  }
}

}  // namespace
