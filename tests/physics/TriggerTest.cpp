// Trigger enter and leave, as balls pass through, stop inside, or are switched off inside.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using Events = std::vector<std::string>;

// A ball gliding along +Z without gravity at 10 units per second, through a trigger at z = 5.
struct Pass : PhysicsScene {
  GameObject& ball = Ball("ball", {0, 0, 0});
  GameObject& gate = Box("gate", {0, 0, 5}, {4, 4, 1}, true);
  EventLog& ballLog = ball.AddComponent<EventLog>();
  EventLog& gateLog = gate.AddComponent<EventLog>();
  Pass() {
    physics.SetGravity({0, 0, 0});
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
  }
  // Steps until the ball's centre passes z.
  void Until(float z) {
    for (int i = 0; i < 1000 && ball.transform().position().z < z; ++i) Steps(1);
  }
};

TEST(Trigger, OneEnterAndOneLeaveOnBothObjectsAsABallPassesThrough) {
  Pass s;
  s.Until(5);
  EXPECT_EQ(s.ballLog.events, (Events{"enter:gate"}));
  EXPECT_EQ(s.gateLog.events, (Events{"enter:ball"}));
  s.Until(12);
  EXPECT_EQ(s.ballLog.events, (Events{"enter:gate", "exit:gate"}));
  EXPECT_EQ(s.gateLog.events, (Events{"enter:ball", "exit:ball"}));
  EXPECT_NEAR(s.ball.GetComponent<Rigidbody>()->velocity().z, 10, 1e-4f) << "a trigger pushes nothing";
}

TEST(Trigger, EnterComesWhenTheShapesOverlapNotBefore) {
  Pass s;
  s.Until(3.8f);  // ball front at 4.3, gate face at 4.5
  EXPECT_TRUE(s.gateLog.events.empty());
  s.Until(4.2f);
  EXPECT_EQ(s.gateLog.events, (Events{"enter:ball"}));
}

struct OffCase {
  const char* name;
  std::function<void(Pass&)> switchOff;  // with the ball inside the gate
  bool ballComesBack;                    // switched on again inside: enter again
};

class SwitchedOffInside : public ::testing::TestWithParam<OffCase> {};

TEST_P(SwitchedOffInside, RaisesNoLeave) {
  const OffCase& c = GetParam();
  Pass s;
  s.Until(5);
  ASSERT_EQ(s.gateLog.events, (Events{"enter:ball"}));
  c.switchOff(s);
  s.Steps(3);
  EXPECT_EQ(s.gateLog.events, (Events{"enter:ball"})) << "no leave for a ball switched off inside";
  if (c.ballComesBack) {
    s.ball.SetActive(true);
    s.Steps(1);
    EXPECT_EQ(s.gateLog.events, (Events{"enter:ball", "enter:ball"}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOffInside,
    ::testing::Values(OffCase{"deactivated", [](Pass& s) { s.ball.SetActive(false); }, true},
                      OffCase{"collider_disabled",
                              [](Pass& s) { s.ball.GetComponent<SphereCollider>()->SetEnabled(false); }, false},
                      OffCase{"destroyed", [](Pass& s) { s.world.Destroy(s.ball); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Trigger, ACrashedBallSwitchedOffInsideItsSegmentLeavesTheSegmentAlone) {
  // The segment's remover trigger destroys the segment when the ball leaves it; the ball crashes
  // into a wall inside the segment and switches itself off in its collision call.
  PhysicsScene s;
  s.Track(1, 40);
  GameObject& segment = s.world.CreateObject("segment");
  GameObject& remover = s.Box("remover", {0, 2, 20}, {10, 4, 40}, true);
  remover.transform().SetParent(&segment.transform());
  EventLog& removerLog = remover.AddComponent<EventLog>();
  removerLog.during = [&](const std::string& e) {
    if (e.starts_with("exit:")) s.world.Destroy(segment);
  };
  s.Box("wall", {0, 1, 10}, {10, 2, 1}).SetTag("Obstacle");
  GameObject& ball = s.Ball("ball", {0, 0.5f, 2});
  EventLog& ballLog = ball.AddComponent<EventLog>();
  ballLog.during = [&](const std::string& e) {
    if (e == "hit:wall") ball.SetActive(false);
  };
  ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 20});
  s.Steps(50);
  EXPECT_FALSE(ball.activeSelf());
  EXPECT_NE(std::find(ballLog.events.begin(), ballLog.events.end(), "hit:wall"), ballLog.events.end());
  EXPECT_EQ(removerLog.events, (Events{"enter:ball"}));
  EXPECT_TRUE(segment.ref()) << "the segment around the crashed ball is still there";
}

TEST(Trigger, AFastBallCannotSkipAThinTrigger) {
  // 80 units per second is 1.6 units a step: more than the ball and the trigger together.
  for (float thickness : {0.02f, 0.1f}) {
    PhysicsScene s;
    s.physics.SetGravity({0, 0, 0});
    GameObject& ball = s.Ball("ball", {0, 0, 0});
    // The ball stands at z = 9.6 and 11.2 at the ends of two steps: clear of the gate both times.
    EventLog& gateLog = s.Box("gate", {0, 0, 10.4f}, {4, 4, thickness}, true).AddComponent<EventLog>();
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 80});
    s.Steps(20);
    EXPECT_EQ(gateLog.events, (Events{"enter:ball", "exit:ball"})) << "thickness " << thickness;
  }
}

TEST(Trigger, AFastOffsetSphereSweepsFromItsOwnCentre) {
  // The body's origin runs 3 units to the side of the gate; its sphere, offset by 3, runs through it.
  PhysicsScene s;
  s.physics.SetGravity({0, 0, 0});
  GameObject& body = s.world.CreateObject("body");
  body.transform().SetLocalPosition({-3, 0, 0});
  body.AddComponent<SphereCollider>().center = {3, 0, 0};
  body.AddComponent<Rigidbody>().SetVelocity({0, 0, 80});
  EventLog& gateLog = s.Box("gate", {0, 0, 10.4f}, {2, 4, 0.02f}, true).AddComponent<EventLog>();
  s.Steps(20);
  EXPECT_EQ(gateLog.events, (Events{"enter:body", "exit:body"}));
}

TEST(Trigger, NeedsABodyOnOneSide) {
  // A collider without a body moved through a trigger: neither hears anything.
  PhysicsScene s;
  GameObject& mover = s.Box("mover", {0, 0, 0}, {1, 1, 1});
  EventLog& moverLog = mover.AddComponent<EventLog>();
  EventLog& gateLog = s.Box("gate", {0, 0, 3}, {2, 2, 2}, true).AddComponent<EventLog>();
  for (int i = 0; i < 30; ++i) {
    mover.transform().SetLocalPosition(mover.transform().localPosition() + Vec3(0, 0, 0.2f));
    s.Steps(1);
  }
  EXPECT_TRUE(moverLog.events.empty());
  EXPECT_TRUE(gateLog.events.empty());
}

TEST(Trigger, KinematicBodyAndTriggerOnABodyCount) {
  PhysicsScene s;
  // A kinematic Rigidbody moved through a trigger, and a ball carrying its own trigger sensor
  // (on a child) resting on a floor.
  GameObject& gate = s.Box("gate", {0, 0, 3}, {2, 2, 2}, true);
  EventLog& gateLog = gate.AddComponent<EventLog>();
  GameObject& carrier = s.Box("carrier", {0, 0, 0}, {1, 1, 1});
  carrier.AddComponent<Rigidbody>().isKinematic = true;

  s.Track(1, 10);
  GameObject& ball = s.Ball("ball", {0, 0.5f, 8});
  EventLog& ballLog = ball.AddComponent<EventLog>();
  GameObject& sensor = s.world.CreateObject("sensor", &ball.transform());
  SphereCollider& sensorShape = sensor.AddComponent<SphereCollider>();
  sensorShape.radius = 0.7f;
  sensorShape.isTrigger = true;
  EventLog& sensorLog = sensor.AddComponent<EventLog>();
  EXPECT_EQ(sensorShape.attachedRigidbody(), ball.GetComponent<Rigidbody>());

  for (int i = 0; i < 30; ++i) {
    carrier.transform().SetLocalPosition(carrier.transform().localPosition() + Vec3(0, 0, 0.2f));
    s.Steps(1);
  }
  EXPECT_EQ(gateLog.events, (Events{"enter:carrier", "exit:carrier"}));
  EXPECT_EQ(sensorLog.events, (Events{"enter:floor0"}));
  EXPECT_EQ(std::count(ballLog.events.begin(), ballLog.events.end(), "enter:floor0"), 1)
      << "the body's object hears its child's trigger";
}

TEST(Trigger, EachColliderPairAtMostOncePerStep) {
  // A ball made of two spheres (child colliders of one body) entering one trigger: one enter per
  // collider, never repeated while they stay inside.
  PhysicsScene s;
  s.physics.SetGravity({0, 0, 0});
  GameObject& gate = s.Box("gate", {0, 0, 3}, {4, 4, 4}, true);
  EventLog& gateLog = gate.AddComponent<EventLog>();
  GameObject& body = s.world.CreateObject("body");
  body.AddComponent<Rigidbody>();
  for (float x : {-0.6f, 0.6f}) {
    GameObject& part = s.world.CreateObject(x < 0 ? "left" : "right", &body.transform());
    part.transform().SetLocalPosition({x, 0, 0});
    part.AddComponent<SphereCollider>();
  }
  body.GetComponent<Rigidbody>()->SetVelocity({0, 0, 5});
  s.Steps(40);  // 4 units: both parts well inside, never out
  Events sorted = gateLog.events;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (Events{"enter:left", "enter:right"}));
}

}  // namespace
