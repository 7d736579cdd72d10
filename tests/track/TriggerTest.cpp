// The obstacles that wait for the player ball: only a collider tagged "Player" sets them off, and
// every entry sets them off again. Balls glide through a real trigger volume in real physics.
#include <gtest/gtest.h>

#include <functional>

#include "ObstacleScene.h"
#include "shared/GameConstants.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "track/RegisterTrack.h"
#include "track/obstacles/CubesPopUp.h"
#include "track/obstacles/FallDownPillars.h"
#include "track/obstacles/Obstacle.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Frames until the ball (radius 0.5) has reached the gate's near face at z = 4.5.
void PassGate(ObstacleScene& s, GameObject& ball) {
  // At 10 units a second the ball covers a sixth of a unit per frame and gets to z = 4 in about 24
  // frames. The limit of 200 ends the loop if a ball is stopped on its way, so the test fails in
  // its checks and does not hang.
  for (int i = 0; i < 200 && ball.transform().position().z < 4; ++i) s.Frames(1);
}

// Play has no transition back to Idle, so once the trigger has fired the state can still be read
// some frames later.
std::shared_ptr<AnimationController> StartController() {
  auto c = std::make_shared<AnimationController>();
  c->states = {{"Idle", 1, true, 1, {}}, {"Play", 1, true, 1, {}}};
  c->defaultState = "Idle";
  c->transitions = {{"Idle", "Play", Obstacle::ANIM_START, "", true}};
  c->triggers = {Obstacle::ANIM_START};
  return c;
}

// The name becomes the ending of the test's name, where GoogleTest accepts only letters, digits
// and underscores. The tag is what the ball carries.
struct TagCase {
  const char* name;
  const char* tag;
  bool reacts;
};

// The last row shows that having some tag is not enough: it must be the player's.
const TagCase kTags[] = {
    {"Player", GameConstants::TAG_PLAYER, true},
    {"Untagged", "Untagged", false},
    {"Obstacle", "Obstacle", false},
};

class WaitsForThePlayer : public ::testing::TestWithParam<TagCase> {};

TEST_P(WaitsForThePlayer, ObstacleFiresItsStartTrigger) {
  ObstacleScene s;
  GameObject& gate = s.Gate();
  gate.AddComponent<Animator>().controller = StartController();
  gate.AddComponent<Obstacle>();
  // Lets the animator enter its default state before the ball arrives. The check for Idle below
  // gives the cases that must not react a known state to stay in.
  s.Frames(1);
  ASSERT_EQ(gate.GetComponent<Animator>()->CurrentState(), "Idle");
  PassGate(s, s.Ball(GetParam().tag));
  s.Frames(3);
  EXPECT_EQ(gate.GetComponent<Animator>()->CurrentState(), GetParam().reacts ? "Play" : "Idle");
}

TEST_P(WaitsForThePlayer, CubesPopUpRaisesItsCubesOneAfterAnotherOnEveryEntry) {
  ObstacleScene s;
  GameObject& gate = s.Gate();
  // The cubes stand at z = 8, behind the gate, and have no colliders, so the balls pass them
  // without being turned aside.
  GameObject& a = s.Object("a", {-1, 0, 8});
  GameObject& b = s.Object("b", {1, 0, 8});
  CubesPopUp& pop = gate.AddComponent<CubesPopUp>();
  pop.cubes = {a.ref(), b.ref()};
  pop.distance = 2;
  pop.time = 0.3f;
  const bool reacts = GetParam().reacts;
  PassGate(s, s.Ball(GetParam().tag));
  s.Frames(3);  // 0.05 s in: the first cube has started, the second not yet
  EXPECT_EQ(a.transform().position().y > 0.5f, reacts);
  EXPECT_EQ(b.transform().position().y, 0);
  // Long enough for both cubes to finish their rise of 0.3 seconds, the later start of the second
  // included.
  s.Until(s.world.time().time + 0.5);
  EXPECT_NEAR(a.transform().position().y, reacts ? 2 : 0, 1e-4f);
  EXPECT_NEAR(b.transform().position().y, reacts ? 2 : 0, 1e-4f);
  // This is a new ball from z = 0. The first one is past z = 9 by now and has left the gate, whose
  // far face is at 5.5. The cubes end at 4 because a rise adds the distance of 2 to where they
  // are, and does not aim at a fixed height.
  PassGate(s, s.Ball(GetParam().tag));
  s.Until(s.world.time().time + 0.6);
  EXPECT_NEAR(a.transform().position().y, reacts ? 4 : 0, 1e-4f) << "a second entry raises again";
  EXPECT_NEAR(b.transform().position().y, reacts ? 4 : 0, 1e-4f);
  EXPECT_EQ(a.transform().position().x, -1);
}

TEST_P(WaitsForThePlayer, FallDownPillarsSwitchesItsPillarsOnATenthOfASecondApart) {
  ObstacleScene s;
  GameObject& gate = s.Gate();
  std::vector<ObjectRef> pillars;
  for (int i = 0; i < 3; ++i) {
    GameObject& p = s.Object("pillar" + std::to_string(i), {static_cast<float>(i), 20, 10});
    p.SetActive(false);
    pillars.push_back(p.ref());
  }
  gate.AddComponent<FallDownPillars>().pillars = pillars;
  s.Ball(GetParam().tag);
  // -1 stands for a pillar not yet seen active. Game time is not negative, so the test for a value
  // below zero records only the first frame in which a pillar is on.
  std::vector<double> on(3, -1);
  // One second in all: the ball needs about 0.4 to reach the gate, and the last pillar follows
  // about 0.2 after the first.
  for (int f = 0; f < 60; ++f) {
    s.Frames(1);
    for (size_t i = 0; i < 3; ++i)
      if (on[i] < 0 && pillars[i]->activeSelf()) on[i] = s.world.time().time;
  }
  if (!GetParam().reacts) {
    for (double t : on) EXPECT_LT(t, 0) << "no pillar switched on";
    return;
  }
  ASSERT_GE(on[0], 0);
  // The times are sampled once per frame, so a gap can be off by up to one frame; the small extra
  // covers rounding.
  EXPECT_NEAR(on[1] - on[0], 0.1, kFrame + 1e-6);
  EXPECT_NEAR(on[2] - on[1], 0.1, kFrame + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, WaitsForThePlayer, ::testing::ValuesIn(kTags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RegisterTrack, EveryObstacleBehaviourIsMadeByItsNameWithItsEditorFields) {
  ComponentRegistry registry;
  RegisterTrackComponents(registry);
  const std::vector<std::pair<const char*, std::vector<const char*>>> names = {
      {"Obstacle", {}}, {"OpenWayObstacle", {"range"}}, {"Bouncing", {}},
      {"CubeHorizontalMovement", {"transformDistance"}}, {"CubesPopUp", {"cubes", "distance", "time"}},
      {"FallDownPillars", {"pillars"}}, {"MovingRotator", {"transformDistance"}}, {"RandomCubeMovement", {}},
      {"TableRotator", {"inSpeed"}}, {"WallCube", {}}, {"WallCubeMovement", {"moveRight"}},
      {"TrianglesUpDownMovement", {"leftSideTriangleObjs", "rightSideTriangleObjs"}},
      {"TimerDestroy", {"time"}}, {"MidewayDetection", {}}};
  // The count catches a field that was added without being listed here, and the lookups catch one
  // that is missing or renamed.
  for (const auto& [name, fields] : names) {
    const ComponentRegistry::Entry* e = registry.Find(name);
    ASSERT_NE(e, nullptr) << name;
    EXPECT_NE(e->create(), nullptr);
    EXPECT_EQ(e->fields.size(), fields.size()) << name;
    for (const char* f : fields) EXPECT_NE(e->Field(f), nullptr) << name << "." << f;
  }
}

}  // namespace
