// Physics components copied from templates, with their fields set the way content sets them,
// and worlds changed from inside physics calls.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Prototype.h"
#include "platform/physics/RegisterPhysics.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

using Events = std::vector<std::string>;

// A component of a template by registered name, its fields set before the copy wakes.
ComponentPrototype Part(const ComponentRegistry& registry, const std::string& type,
                        std::vector<std::pair<std::string, FieldInput>> fields) {
  const ComponentRegistry::Entry* entry = registry.Find(type);
  ComponentPrototype p;
  p.typeName = type;
  p.create = entry->create;
  p.apply = [entry, fields](Component& c, const InstanceContext& ctx) {
    for (const auto& [name, value] : fields) entry->Field(name)->set(c, value, ctx);
  };
  return p;
}

FieldInput Number(float v) {
  FieldInput in;
  in.number = v;
  return in;
}
FieldInput Vector(Vec3 v) {
  FieldInput in;
  in.vector = Vec4(v, 0);
  return in;
}
FieldInput Flag(bool v) {
  FieldInput in;
  in.flag = v;
  return in;
}

TEST(Templates, CopiesJoinWithTheirContentValues) {
  ComponentRegistry registry;
  RegisterPhysicsComponents(registry);
  // A ball template: the body on the root, the sphere on a child; a pad template: a trigger.
  Prototype ball;
  ball.name = "ball";
  ball.tag = "Player";
  ball.components.push_back(Part(registry, "Rigidbody", {{"mass", Number(2)}, {"useGravity", Flag(false)}}));
  Prototype shape;
  shape.name = "shape";
  shape.components.push_back(Part(registry, "SphereCollider", {{"radius", Number(1)}}));
  ball.children.push_back(shape);
  Prototype pad;
  pad.name = "pad";
  pad.layer = 5;
  pad.components.push_back(Part(registry, "BoxCollider",
                                {{"size", Vector({4, 1, 4})},
                                 {"center", Vector({0, 0.5f, 0})},
                                 {"isTrigger", Flag(true)}}));

  PhysicsScene s;
  GameObject& b = s.world.Instantiate(ball, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
  GameObject& p = s.world.Instantiate(pad, Vec3(0, 0, 6), Quat(1, 0, 0, 0));
  EventLog& padLog = p.AddComponent<EventLog>();

  // Built with the content's values at once: before any step, ray casts see them.
  auto onPad = s.physics.Raycast({0, 10, 6}, -kUp, 20, 1u << 5, true);
  ASSERT_TRUE(onPad);
  EXPECT_NEAR(onPad->point.y, 1, 1e-3f);
  auto onBall = s.physics.Raycast({0, 10, 0}, -kUp, 20);
  ASSERT_TRUE(onBall);
  EXPECT_NEAR(onBall->point.y, 1, 1e-3f);
  EXPECT_EQ(onBall->collider->attachedRigidbody(), b.GetComponent<Rigidbody>());

  Rigidbody& rb = *b.GetComponent<Rigidbody>();
  rb.AddForce({0, 0, 1000});
  s.Steps(1);
  EXPECT_NEAR(rb.velocity().z, 1000 * GameTime::kFixedStep / 2, 1e-3f) << "mass 2 from content";
  s.Steps(100);  // 50 units on: across the pad and beyond
  EXPECT_EQ(padLog.events, (Events{"enter:shape", "exit:shape"}));
  EXPECT_NEAR(b.transform().position().y, 0, 1e-4f) << "no gravity from content";
}

TEST(CallbackChanges, WorldsChangedInsidePhysicsCallsStaySound) {
  // The ball's entry into a spawner builds the next piece of track and a gate, and removes the
  // spawner; the ball switches itself off in its own call on meeting the gate, before the gate
  // hears of it.
  PhysicsScene s;
  s.physics.SetGravity({0, 0, 0});
  GameObject& ball = s.Ball("ball", {0, 0, 0});
  EventLog& ballLog = ball.AddComponent<EventLog>();
  GameObject& spawner = s.Box("spawner", {0, 0, 3}, {4, 4, 1}, true);
  EventLog& spawnerLog = spawner.AddComponent<EventLog>();
  int built = 0;
  EventLog* gateLog = nullptr;
  ballLog.during = [&](const std::string& e) {
    if (e == "enter:gate") ball.SetActive(false);
  };
  spawnerLog.during = [&](const std::string& e) {
    if (e != "enter:ball") return;
    for (int i = 0; i < 20; ++i) s.Box("piece", {10, 0, 3.0f * static_cast<float>(i)}, {1, 1, 3});
    gateLog = &s.Box("gate", {0, 0, 8}, {4, 4, 1}, true).AddComponent<EventLog>();
    s.world.Destroy(spawner);
    ++built;
  };
  ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 10});
  s.Steps(100);
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(ball.activeSelf());
  EXPECT_EQ(ballLog.events, (Events{"enter:spawner", "enter:gate"}));
  ASSERT_NE(gateLog, nullptr);
  EXPECT_TRUE(gateLog->events.empty()) << "the ball had left before the gate's call";
  EXPECT_EQ(s.physics.stats().colliders, 21u);
  EXPECT_EQ(s.physics.stats().touchingPairs, 0u);
}

}  // namespace
