/*
 * Puts rival balls into a full harness world built from generated content and checks how they
 * wait, roll, keep to the track and burst. The fixture writes the content to a temporary directory
 * and loads the scene, but the rivals stand still until StartRun brings in the GamePlay template.
 * From then on the tests step the harness and read position and velocity from each rival's
 * Rigidbody. A test that needs a fresh world resets the harness, calls SetUp again and then starts
 * a new run.
 */
#include <gtest/gtest.h>

#include "../core/RunContent.h"
#include "core/GameController.h"
#include "shared/GameManager.h"
#include "shared/SoundManager.h"
#include "platform/physics/Rigidbody.h"
#include "testing/Harness.h"
#include "track/AIBallController.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// The run's content plus a scene with three rival balls on a long floor: one in the left lane
// with a wall 20 units ahead of it, one in the right lane with a clear way, and one dropped from
// 5 units up in the middle, ahead of the player's ball (which starts slower than 30).
std::string RivalsScene() {
  // The name goes in three times: as the object's own name and as the first part of the paths to
  // its Bottom and Trail children, so these must stay in step. The masks are layer bits: 256 is 1
  // << 8, the Ground's layer, and 512 is 1 << 9, the Wall's.
  auto rival = [](const char* name, float x, float y, float z) {
    return std::string(R"({"name": ")") + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) + ", " +
           std::to_string(z) + R"(], "components": [{"type": "Rigidbody", "mass": 1, "freezeRotation": true, "frictionless": true,
        "smoothContacts": true}, {"type": "SphereCollider", "radius": 0.5},
        {"type": "AIBallController", "ballHorzRange": 4, "forwardDetectDistance": 10, "groundCheck": ")" + name + R"(/Bottom",
         "groundMask": 256, "obstacleMask": 512, "trailRenderer": ")" + name + R"(/Trail", "splashEffectPrefab": "Splash",
         "explosionEffectPref": "Explosion", "ballCollisionSoundPref": "CrashSound"}],
      "children": [{"name": "Bottom", "position": [0, -0.5, 0]}, {"name": "Trail"}]})";
  };
  // The floor is 1 thick and centred at y = -0.5, so its top is at 0 and a ball of radius 0.5
  // rests on it at y = 0.5. The wall spans x from -4 to -2, which blocks the left lane and leaves
  // the other two balls a free way.
  return R"({"objects": [
    {"name": "Managers", "components": [{"type": "GameManager"}, {"type": "MissionManager"}, {"type": "AdMobAdsController"},
                                        )" + std::string(kWiredSoundManager) + "], " + kSoundManagerChannels + R"(},
    {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera"}, {"type": "MessageLog"}]},
    {"name": "Ground", "layer": 8, "position": [0, -0.5, 2000], "components": [{"type": "BoxCollider", "size": [10, 1, 4000]}]},
    {"name": "Wall", "tag": "Obstacle", "layer": 9, "position": [-3, 1, 70], "components": [{"type": "BoxCollider", "size": [2, 2, 1]}]},
    )" + rival("Left", -3, 0.5, 50) + ",\n" + rival("Right", 3, 0.5, 50) + ",\n" + rival("High", 0, 5, 50) + "]}";
}

class RivalBallTest : public ::testing::Test {
 protected:
  // Also called by tests to start afresh, after harness.reset(). The reset matters: the assignment
  // below would otherwise build the new harness while the old one is still alive. MessageLog is
  // registered first because the scene names it as a component.
  void SetUp() override {
    ComponentRegistry::Instance().Register<MessageLog>("MessageLog");
    WriteRunContent(content.path(), 7);
    WriteFile(content / "scenes" / "Rivals.json", RivalsScene());
    WriteFile(content / "templates" / "Splash.json", R"({"object": {"name": "Splash"}})");
    WriteFile(content / "templates" / "Explosion.json",
              R"({"object": {"name": "Explosion", "components": [{"type": "ParticleSystem"}]}})");
    WriteFile(content / "templates" / "CrashSound.json", R"({"object": {"name": "CrashSound"}})");
    Harness::Options o;
    o.contentDir = content.path();
    o.scene = "Rivals";
    harness = std::make_unique<Harness>(o);
  }
  void StartRun() {
    harness->world().Instantiate(*harness->runtime().content().Template("GamePlay"), Vec3(0), Quat(1, 0, 0, 0));
    harness->Step();
  }
  Rigidbody& Body(const char* name) { return *harness->Find(name)->GetComponent<Rigidbody>(); }
  // Looks at direct children only, and needs a GameController, so call it after StartRun.
  int ChildrenOfTheRunNamed(const char* name) {
    int n = 0;
    for (Transform* c : GameController::Instance()->transform().children()) n += c->gameObject().name() == name;
    return n;
  }

  // Declared before the harness, so it is destroyed after it and the content directory outlives
  // the world that was loaded from it.
  TempDir content;
  std::unique_ptr<Harness> harness;
};

TEST_F(RivalBallTest, WaitsInPlaceUntilARunIsInProgress) {
  harness->StepSeconds(1);
  EXPECT_NEAR(Body("Right").position().z, 50, 0.01f);
  EXPECT_NEAR(Body("Left").position().z, 50, 0.01f);
  // The speed is already 30 while the ball stands still, so waiting is not done by setting the
  // speed to zero.
  EXPECT_EQ(harness->Find("Right")->GetComponent<AIBallController>()->Speed(), 30);
}

TEST_F(RivalBallTest, RollsStraightAtThirtyOnTheGroundAndTiltsDownInTheAirWithoutSpeedingUp) {
  StartRun();
  harness->StepSeconds(0.5);
  const Vec3 ground = Body("Right").velocity();
  EXPECT_TRUE(harness->Find("Right")->GetComponent<AIBallController>()->IsGrounded());
  EXPECT_NEAR(ground.x, 0, 1e-4f);
  EXPECT_NEAR(ground.y, 0, 1e-4f);
  EXPECT_NEAR(ground.z, 30, 1e-3f);
  harness->StepSeconds(2);
  EXPECT_NEAR(Body("Right").velocity().z, 30, 1e-3f) << "its speed never grows";

  // The dropped one: falling, still exactly 30 in length, its way bent downward.
  harness.reset();
  // A new world puts High back at 5 units up; in the first one it has had 2.5 seconds to fall.
  // Only a few steps follow, so both readings are taken on the way down.
  SetUp();
  StartRun();
  harness->Step(3);
  // Read after the physics step, the velocity also holds that one step of gravity.
  const Vec3 air = Body("High").velocity();
  EXPECT_NEAR(glm::length(air), 30, 0.25f);
  EXPECT_LT(air.y, 0);
  harness->Step(2);
  EXPECT_LT(Body("High").velocity().y, air.y) << "each step in the air pulls it further down";
}

TEST_F(RivalBallTest, IsPutBackInsideTheTrackAtItsEdges) {
  StartRun();
  harness->Step(5);
  Rigidbody& right = Body("Right");
  // The limit is the scene's ballHorzRange of 4: 5 is brought back to 4 and -5 to -4, while 4, on
  // the limit itself, and 2, inside it, stay as they are.
  const std::vector<std::pair<float, float>> cases{{5, 4}, {-5, -4}, {4, 4}, {2, 2}};  // pushed to, ends at
  for (auto [pushedTo, endsAt] : cases) {
    const Vec3 p = right.position();
    right.SetPosition(Vec3(pushedTo, p.y, p.z));
    harness->Step(2);  // at least one physics step
    EXPECT_NEAR(right.position().x, endsAt, 1e-3f) << pushedTo;
    EXPECT_NEAR(right.velocity().x, 0, 1e-4f) << "it never asks for sideways motion itself";
  }
}

TEST_F(RivalBallTest, BurstsOnAnObstacleLeavingItsEffectsUnderTheRunWhichGoesOn) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    harness.reset();
    SetUp();
    SoundManager::Instance()->EnableSound(soundOn);
    StartRun();
    // The front of the ball starts at z = 50.5 and the wall's near face is at 69.5, so contact
    // comes after 19 units, about 0.63 seconds. The rest of the time shows that the run carries
    // on.
    harness->StepSeconds(1.5);  // 20 units to the wall at 30 per second
    EXPECT_FALSE(harness->Find("Left")->activeSelf());
    EXPECT_TRUE(harness->Find("Right")->activeSelf());
    // The effects have to hang under the run and not under the ball, because the ball's object is
    // switched off and would hide its children with it.
    EXPECT_EQ(ChildrenOfTheRunNamed("Splash"), 1);
    EXPECT_EQ(ChildrenOfTheRunNamed("Explosion"), 1);
    EXPECT_EQ(harness->Find("CrashSound") != nullptr, soundOn);
    EXPECT_TRUE(GameController::isGameRunning) << "a rival's crash does not end the run";
    EXPECT_TRUE(harness->Find("Main Camera")->GetComponent<MessageLog>()->got.empty());
    EXPECT_EQ(GameManager::Instance()->CollectedDiamonds(), 0);
  }
}

}  // namespace
