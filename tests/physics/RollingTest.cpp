// A ball driven by setting its velocity every step, over track made of abutting boxes.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "testing/ChainMatrix.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// Drives the ball the way a game ball does: a short ground ray from its bottom, then the velocity
// set to `speed` along +Z, with an extra pull down while in the air.
class Roller : public Behaviour {
 public:
  float speed = 30;
  float halfHeight = 0.5f;  // from the body's centre down to its bottom
  uint32_t groundMask = ~0u;
  int steps = 0;
  int airborneSteps = 0;
  float highest = -1e9f, lowest = 1e9f;

  void FixedUpdate() override {
    auto* rb = gameObject().GetComponent<Rigidbody>();
    PhysicsWorld* physics = world().GetService<PhysicsWorld>();
    const Vec3 bottom = transform().position() - Vec3(0, halfHeight, 0);
    const bool grounded = physics->Raycast(bottom, -kUp, 0.1f, groundMask).has_value();
    Vec3 v = rb->velocity();
    v.x = 0;
    v.z = speed;
    v.y = grounded ? 0 : v.y - 0.1f * speed;
    rb->SetVelocity(glm::normalize(v) * speed);
    if (steps++ > 0) {  // the first step starts from where it was put
      airborneSteps += grounded ? 0 : 1;
      highest = std::max(highest, transform().position().y);
      lowest = std::min(lowest, transform().position().y);
    }
  }
};

struct RollCase {
  const char* name;
  float speed;
  float pieceLength;
};

class Rolling : public ::testing::TestWithParam<RollCase> {};

TEST_P(Rolling, BallStaysOnTheSurfaceAcrossEverySeam) {
  const RollCase& c = GetParam();
  PhysicsScene s;
  const int pieces = static_cast<int>(c.speed * 4 / c.pieceLength) + 2;  // four seconds of track
  s.Track(pieces, c.pieceLength);
  GameObject& ball = s.Ball("ball", {0, 0.5f, 0.5f});
  Roller& roller = ball.AddComponent<Roller>();
  roller.speed = c.speed;
  s.Steps(200);

  EXPECT_EQ(roller.airborneSteps, 0) << "the ground ray lost the floor";
  EXPECT_LT(roller.highest, 0.5f + 0.01f) << "the ball hopped";
  EXPECT_GT(roller.lowest, 0.5f - 0.02f) << "the ball sank into the floor";
  // It covers the distance its speed says (no friction eats into it, no seam holds it back).
  EXPECT_NEAR(ball.transform().position().z, 0.5f + c.speed * 199 * GameTime::kFixedStep, c.speed * 0.05f);
  EXPECT_FLOAT_EQ(ball.transform().position().x, 0);
}

INSTANTIATE_TEST_SUITE_P(Speeds, Rolling,
                         ::testing::Values(RollCase{"start_25_long", 25, 30}, RollCase{"mid_40_short", 40, 2},
                                           RollCase{"top_60_short", 60, 1.5f}, RollCase{"top_60_long", 60, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rolling, BallLeavesTheTrackEndAndFalls) {
  PhysicsScene s;
  s.Track(2, 5);
  GameObject& ball = s.Ball("ball", {0, 0.5f, 0.5f});
  Roller& roller = ball.AddComponent<Roller>();
  roller.speed = 20;
  s.Steps(60);  // 1.2 s: 24 units, well past the 10 units of track
  EXPECT_GT(roller.airborneSteps, 20);
  EXPECT_LT(ball.transform().position().y, -1.0f);
}

// A ball's treatment (no turning, no rubbing, gliding over seams) comes from its Rigidbody's
// fields, never from its shape: a plain sphere is an ordinary body, a box with the fields slides.

struct SlideCase {
  const char* name;
  bool sphere;      // otherwise a unit box
  bool ballFields;  // freezeRotation, frictionless and smoothContacts
  bool slides;      // keeps its speed without turning; otherwise friction turns it and slows it
};

class Slide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(Slide, FrictionAndTurningFollowTheFieldsNotTheShape) {
  const SlideCase& c = GetParam();
  PhysicsScene s;
  s.Box("floor", {0, -0.5f, 0}, {10, 1, 40});
  GameObject& body = s.world.CreateObject("body");
  body.transform().SetLocalPosition({0, 0.5f, -10});
  if (c.sphere) body.AddComponent<SphereCollider>();
  else body.AddComponent<BoxCollider>();
  Rigidbody& rb = body.AddComponent<Rigidbody>();
  if (c.ballFields) BallFields(rb);
  rb.SetVelocity({0, 0, 5});
  s.Steps(100);  // two seconds: a sliding sphere with friction has long turned into rolling
  if (c.slides) {
    EXPECT_NEAR(rb.velocity().z, 5, 1e-3f);
    EXPECT_EQ(body.transform().rotation(), Quat(1, 0, 0, 0));
    EXPECT_EQ(rb.angularVelocity(), Vec3(0));
  } else {
    EXPECT_LT(rb.velocity().z, 4.5f) << "friction slows it";
    EXPECT_GT(glm::length(rb.angularVelocity()), 5) << "friction sets it rolling";
  }
}

INSTANTIATE_TEST_SUITE_P(Bodies, Slide,
                         ::testing::Values(SlideCase{"plain_sphere", true, false, false},
                                           SlideCase{"ball_sphere", true, true, true},
                                           SlideCase{"ball_box", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A capsule standing up meets seams with its round bottom as a sphere does: smoothContacts keeps
// it on the surface, and without it the same capsule is thrown up.
TEST(Rolling, SmoothContactsCarryACapsuleOverSeamsAndItHopsWithout) {
  for (bool smooth : {true, false}) {
    SCOPED_TRACE(smooth ? "smooth" : "plain");
    PhysicsScene s;
    s.Track(150, 1.5f);
    GameObject& body = s.world.CreateObject("capsule");
    body.transform().SetLocalPosition({0, 1, 0.5f});
    CapsuleCollider& shape = body.AddComponent<CapsuleCollider>();
    shape.radius = 0.5f;
    shape.height = 2;
    Rigidbody& rb = body.AddComponent<Rigidbody>();
    BallFields(rb);
    rb.smoothContacts = smooth;
    Roller& roller = body.AddComponent<Roller>();
    roller.speed = 60;
    roller.halfHeight = 1;
    s.Steps(150);
    if (smooth) {
      EXPECT_EQ(roller.airborneSteps, 0);
      EXPECT_LT(roller.highest, 1 + 0.01f);
    } else {
      EXPECT_GT(roller.highest, 1 + 0.01f) << "a seam's edge throws it up";
    }
  }
}

// Force, over one fixed step, is the default: 1000 for four steps adds 80 / mass.
struct ForceCase {
  const char* name;
  float mass;
  bool gravity;
  ForceMode mode;
  float expectedRise;  // upward velocity after four steps of 1000 upward
};

class ContinuousForce : public ::testing::TestWithParam<ForceCase> {};

class Pusher : public Behaviour {
 public:
  ForceMode mode = ForceMode::Force;
  int left = 4;
  void FixedUpdate() override {
    if (left-- > 0) gameObject().GetComponent<Rigidbody>()->AddForce({0, 1000, 0}, mode);
  }
};

TEST_P(ContinuousForce, AddsTheExpectedVelocity) {
  const ForceCase& c = GetParam();
  PhysicsScene s;
  GameObject& ball = s.Ball("ball", {0, 10, 0}, c.mass);
  ball.GetComponent<Rigidbody>()->useGravity = c.gravity;
  ball.AddComponent<Pusher>().mode = c.mode;
  s.Steps(4);
  EXPECT_NEAR(ball.GetComponent<Rigidbody>()->velocity().y, c.expectedRise, 1e-3f * std::abs(c.expectedRise));
  EXPECT_GT(ball.transform().position().y, 10.0f);
}

constexpr float kFourSteps = 4 * GameTime::kFixedStep;
INSTANTIATE_TEST_SUITE_P(
    Modes, ContinuousForce,
    ::testing::Values(ForceCase{"force_mass1", 1, false, ForceMode::Force, 80},
                      ForceCase{"force_mass4", 4, false, ForceMode::Force, 20},
                      ForceCase{"force_with_gravity", 2, true, ForceMode::Force, 40 - 9.81f * kFourSteps},
                      ForceCase{"impulse_mass2", 2, false, ForceMode::Impulse, 2000},
                      ForceCase{"acceleration_mass5", 5, false, ForceMode::Acceleration, 80},
                      ForceCase{"velocity_change", 3, false, ForceMode::VelocityChange, 4000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RigidbodyPose, TeleportIsWhereTheNextStepStarts) {
  PhysicsScene s;
  s.physics.SetGravity({0, 0, 0});
  GameObject& ball = s.Ball("ball", {0, 0, 0});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  rb.SetVelocity({0, 0, 10});
  s.Steps(1);
  EXPECT_NEAR(rb.position().z, 0.2f, 1e-5f);
  rb.SetPosition({3, 0, 0});
  EXPECT_EQ(ball.transform().position(), Vec3(3, 0, 0)) << "the transform moves with the body at once";
  s.Steps(1);
  EXPECT_NEAR(rb.position().x, 3, 1e-5f);
  EXPECT_NEAR(rb.position().z, 0.2f, 1e-5f);
  EXPECT_NEAR(rb.velocity().z, 10, 1e-4f) << "a teleport keeps the velocity";

  // Moving the transform is a teleport too.
  ball.transform().SetLocalPosition({-2, 0, 0});
  s.Steps(1);
  EXPECT_NEAR(rb.position().x, -2, 1e-5f);
  EXPECT_NEAR(ball.transform().position().z, 0.2f, 1e-5f);
}

TEST(RigidbodyPose, BodyUnderAMovedParentFollowsWorldPoses) {
  PhysicsScene s;
  s.physics.SetGravity({0, 0, 0});
  GameObject& holder = s.world.CreateObject("holder");
  holder.transform().SetLocalPosition({100, 0, 0});
  holder.transform().SetLocalEulerAngles({0, 90, 0});
  GameObject& ball = s.world.CreateObject("ball", &holder.transform());
  ball.AddComponent<SphereCollider>();
  Rigidbody& rb = ball.AddComponent<Rigidbody>();
  rb.SetVelocity({0, 0, 5});
  s.Steps(10);
  EXPECT_NEAR(ball.transform().position().x, 100, 1e-3f);
  EXPECT_NEAR(ball.transform().position().z, 1, 1e-3f);
}

TEST(RigidbodyPose, FrozenRotationAndBallsNeverTurn) {
  PhysicsScene s;
  s.Box("ramp", {0, 0, 0}, {10, 1, 10}).transform().SetLocalEulerAngles({20, 0, 0});
  GameObject& cube = s.world.CreateObject("cube");
  cube.transform().SetLocalPosition({2, 2, 0});
  cube.AddComponent<BoxCollider>();
  cube.AddComponent<Rigidbody>().freezeRotation = true;
  GameObject& free = s.world.CreateObject("free");
  free.transform().SetLocalPosition({-2, 2, 0});
  free.AddComponent<BoxCollider>();
  free.AddComponent<Rigidbody>();
  GameObject& ball = s.Ball("ball", {0, 2, 0});
  s.Steps(100);
  EXPECT_EQ(cube.transform().rotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(ball.transform().rotation(), Quat(1, 0, 0, 0));
  EXPECT_GT(glm::angle(free.transform().rotation()), 0.1f) << "a free box settles onto the slope";
}

}  // namespace

namespace {

// Physics writes the pose of a body it moves: the kept world matrices of the body and of what it
// carries follow every step, falling and tumbling off the end of the track.
TEST(Rolling, WhatABodyCarriesFollowsItsPoseEveryStep) {
  PhysicsScene s;
  s.Track(1, 2);
  GameObject& box = s.world.CreateObject("box");
  box.transform().SetLocalPosition({0.3f, 2, 1.5f});
  box.AddComponent<BoxCollider>();
  box.AddComponent<Rigidbody>();  // not a ball: it turns as it falls off the edge
  GameObject& mark = s.world.CreateObject("mark", &box.transform());
  mark.transform().SetLocalPosition({0, 0, 3});
  const Vec3 start = mark.transform().position();
  for (int step = 0; step < 120; ++step) {
    s.Steps(1);
    ASSERT_EQ(mark.transform().LocalToWorld(), ChainMatrix(mark.transform())) << "step " << step;
    ASSERT_EQ(mark.transform().rotation(), box.transform().rotation() * mark.transform().localRotation());
  }
  EXPECT_LT(mark.transform().position().y, start.y - 1) << "the box fell";
  EXPECT_NE(box.transform().rotation(), Quat(1, 0, 0, 0)) << "and turned";
}

}  // namespace
