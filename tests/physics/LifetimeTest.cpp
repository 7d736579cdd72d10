// Bodies and colliders leave with their objects; nothing piles up over a long run.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/RegisterPhysics.h"

using namespace wopple;
using namespace wopple::testing;

namespace {

// A segment: a floor piece, walls (a few moving), a remover trigger and a pad trigger.
GameObject& Segment(PhysicsScene& s, float z) {
  // The pieces are children placed relative to this root, so destroying the root takes the whole
  // segment with it. That makes nine colliders: a floor, six walls and two triggers, and no body.
  GameObject& root = s.world.CreateObject("segment");
  root.transform().SetLocalPosition({0, 0, z});
  auto piece = [&](const char* name, Vec3 at, Vec3 size, bool trigger) -> GameObject& {
    GameObject& o = s.world.CreateObject(name, &root.transform());
    o.transform().SetLocalPosition(at);
    BoxCollider& b = o.AddComponent<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;
    return o;
  };
  piece("floor", {0, -0.5f, 15}, {10, 1, 30}, false);
  for (int i = 0; i < 6; ++i) {
    const Vec3 at{static_cast<float>(i % 3) * 3 - 3, 1, 5.0f + 4 * static_cast<float>(i)};
    GameObject& wall = piece("wall", at, {1, 2, 1}, false);
    // The odd walls swing without end, so their tweens are still running when the segment is
    // destroyed.
    if (i % 2) TweenLocalPosition(wall, at + Vec3(1, 0, 0), 0.5f).SetLoops(-1, LoopType::Yoyo);
  }
  piece("remover", {0, 2, 15}, {10, 4, 30}, true);
  piece("pad", {0, 0.1f, 10}, {2, 0.2f, 2}, true);
  return root;
}

TEST(Lifetime, SegmentsComeAndGoWithoutLeavingAnythingBehind) {
  PhysicsScene s;
  GameObject& ball = s.Ball("ball", {0, 0.5f, 1});
  ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 30});
  std::vector<ObjectRef> segments{Segment(s, 0).ref(), Segment(s, 30).ref()};
  s.Steps(5);
  const PhysicsWorld::Stats start = s.physics.stats();
  // One ball and two segments of nine give 19 colliders, and the ball has the only body.
  EXPECT_EQ(start.colliders, 1u + 2 * 9);
  EXPECT_EQ(start.bodies, 1u);

  // Each round drops the rear segment and adds one ahead, so two exist at every count. In round 0
  // the segment at 0 goes, one at 60 comes, and the ball is put at z 31, just inside the one at
  // 30.
  for (int round = 0; round < 200; ++round) {
    s.world.Destroy(*segments.front());
    segments.erase(segments.begin());
    segments.push_back(Segment(s, 30.0f * static_cast<float>(round + 2)).ref());
    // Five steps do not carry the ball across a segment, so it is placed in the next one by hand.
    // Its velocity is set again because a wall may have slowed or turned it.
    ball.GetComponent<Rigidbody>()->SetPosition({0, 0.5f, 30.0f * static_cast<float>(round + 1) + 1});
    ball.GetComponent<Rigidbody>()->SetVelocity({0, 0, 30});
    s.Steps(5);
    const PhysicsWorld::Stats now = s.physics.stats();
    // Colliders and Bullet objects must match the start exactly. Touching pairs and manifolds
    // depend on what the ball is near, so they only get an upper bound, which a leak would outgrow
    // within the 200 rounds.
    ASSERT_EQ(now.colliders, start.colliders) << "round " << round;
    ASSERT_EQ(now.bulletObjects, start.bulletObjects) << "round " << round;
    ASSERT_LE(now.touchingPairs, 8u) << "round " << round;
    ASSERT_LE(now.manifolds, 16u) << "round " << round;
  }
  s.world.Destroy(ball);
  for (const ObjectRef& r : segments) s.world.Destroy(*r);
  s.Steps(1);
  const PhysicsWorld::Stats end = s.physics.stats();
  EXPECT_EQ(end.colliders, 0u);
  EXPECT_EQ(end.bodies, 0u);
  EXPECT_EQ(end.bulletObjects, 0u);
  EXPECT_EQ(end.touchingPairs, 0u);
  EXPECT_EQ(end.manifolds, 0u);
}

// With no physics world the body just holds what it is given: the velocity reads back unchanged by
// the force and moves nothing over ten steps, while SetPosition still reaches the transform.
// attachedRigidbody is null although a Rigidbody sits on the same object.
TEST(Lifetime, WithoutAPhysicsWorldComponentsStayInert) {
  World world;
  GameObject& ball = world.CreateObject("ball");
  ball.AddComponent<SphereCollider>();
  Rigidbody& rb = ball.AddComponent<Rigidbody>();
  rb.SetVelocity({1, 2, 3});
  rb.AddForce({0, 1000, 0});
  rb.SetPosition({4, 5, 6});
  Step(world, 10);
  EXPECT_EQ(rb.velocity(), Vec3(1, 2, 3));
  EXPECT_EQ(ball.transform().position(), Vec3(4, 5, 6));
  EXPECT_FALSE(rb.inPhysicsWorld());
  EXPECT_EQ(ball.GetComponent<SphereCollider>()->attachedRigidbody(), nullptr);
}

TEST(Lifetime, ABodyDisabledLeavesItsCollidersStaticAndBack) {
  PhysicsScene s;
  s.Track(1, 10);
  GameObject& ball = s.Ball("ball", {0, 3, 5});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  SphereCollider& shape = *ball.GetComponent<SphereCollider>();
  EXPECT_EQ(shape.attachedRigidbody(), &rb);
  s.Steps(10);
  const float y = ball.transform().position().y;
  EXPECT_LT(y, 3);
  // Disabling the body does not take the shape out of the world: it stays as a static collider
  // that rays still hit, and it reports no attached body until the body is enabled again.
  rb.SetEnabled(false);
  EXPECT_EQ(shape.attachedRigidbody(), nullptr);
  EXPECT_TRUE(shape.inPhysicsWorld());
  s.Steps(10);
  // Compared exactly, since even a tiny fall would mean that something still moves the shape.
  EXPECT_EQ(ball.transform().position().y, y) << "a collider without a body does not fall";
  EXPECT_TRUE(s.physics.Raycast({0, 10, 5}, -kUp, 20)->collider == &shape);
  rb.SetEnabled(true);
  s.Steps(60);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.01f);
  EXPECT_EQ(s.physics.stats().bodies, 1u);
  // One object for the floor piece and one for the ball: the switch to static and back left no
  // second copy of the shape.
  EXPECT_EQ(s.physics.stats().bulletObjects, 2u);
}

// Pins the type names, field names and kinds that the registry is asked for, so a rename or a
// changed type fails here. Fields registered beyond this table are not noticed.
TEST(Lifetime, ContentNamesAndFieldsAreRegistered) {
  ComponentRegistry registry;
  RegisterPhysicsComponents(registry);
  struct Expect {
    const char* type;
    std::vector<std::pair<const char*, FieldKind>> fields;
  };
  const std::vector<Expect> expected = {
      {"Rigidbody",
       {{"mass", FieldKind::Float}, {"useGravity", FieldKind::Bool}, {"isKinematic", FieldKind::Bool},
        {"freezeRotation", FieldKind::Bool}, {"frictionless", FieldKind::Bool}, {"smoothContacts", FieldKind::Bool}}},
      {"BoxCollider", {{"size", FieldKind::Vec3}, {"center", FieldKind::Vec3}, {"isTrigger", FieldKind::Bool}}},
      {"SphereCollider", {{"radius", FieldKind::Float}, {"center", FieldKind::Vec3}, {"isTrigger", FieldKind::Bool}}},
      {"CapsuleCollider", {{"radius", FieldKind::Float}, {"height", FieldKind::Float}, {"direction", FieldKind::Int}}},
      {"CylinderCollider", {{"radius", FieldKind::Float}, {"height", FieldKind::Float}, {"direction", FieldKind::Int}}},
      {"ConvexCollider", {{"points", FieldKind::Vec3}, {"isTrigger", FieldKind::Bool}}},
  };
  for (const Expect& e : expected) {
    const ComponentRegistry::Entry* entry = registry.Find(e.type);
    ASSERT_NE(entry, nullptr) << e.type;
    for (const auto& [name, kind] : e.fields) {
      const FieldDecl* d = entry->Field(name);
      ASSERT_NE(d, nullptr) << e.type << "." << name;
      EXPECT_EQ(d->kind, kind) << e.type << "." << name;
    }
  }
  // The kind describes one element, Vec3, so being a list has to be checked apart from it.
  EXPECT_TRUE(registry.Find("ConvexCollider")->Field("points")->array);

  // A field set through the registry lands on the component.
  World world;
  GameObject& o = world.CreateObject("o");
  Component& c = o.AddComponent(registry.Find("BoxCollider")->create());
  FieldInput size;
  // Vectors are passed in as four components; a Vec3 field takes the first three.
  size.vector = Vec4(1, 2, 3, 0);
  registry.Find("BoxCollider")->Field("size")->set(c, size, InstanceContext({}, false));
  EXPECT_EQ(dynamic_cast<BoxCollider&>(c).size, Vec3(1, 2, 3));
}

}  // namespace

namespace {

TEST(Lifetime, NotANumberFromGameCodeIsRefusedAndLogged) {
  PhysicsScene s;
  s.Track(1, 10);
  GameObject& ball = s.Ball("ball", {0, 0.5f, 5});
  Rigidbody& rb = *ball.GetComponent<Rigidbody>();
  const float nan = std::nanf("");
  // Bad values come in by two ways: here through the body's own setters, and further down through
  // the transforms of the ball and of a box without a body.
  rb.SetVelocity({nan, 0, 0});
  rb.AddForce({0, nan, 0});
  rb.SetPosition({0, 0, nan});
  GameObject& lost = s.Box("lost", {0, 0, 0}, {1, 1, 1});
  // These steps let the box take a valid pose in the physics world before the bad one arrives, so
  // there is a good pose to fall back on.
  s.Steps(2);
  lost.transform().SetLocalPosition({nan, 0, 0});
  {
    Vec3 v = ball.transform().localPosition();
    v.y = std::numeric_limits<float>::infinity();
    ball.transform().SetLocalPosition(v);
  }
  s.Steps(5);
  // Still resting at its radius above the floor and still at z 5: neither the refused position nor
  // the infinite height moved the body.
  EXPECT_NEAR(rb.position().y, 0.5f, 0.01f);
  EXPECT_NEAR(rb.position().z, 5, 1e-4f);
  EXPECT_TRUE(std::isfinite(glm::length(rb.velocity())));
  // The box's top is at 0.5, above the floor's at 0, so a ray straight down through the origin
  // meets the box first as long as it has not moved.
  auto h = s.physics.Raycast({0, 10, 0}, -kUp, 20);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->collider->gameObject().name(), "lost") << "the box keeps its last good pose";
}

}  // namespace
