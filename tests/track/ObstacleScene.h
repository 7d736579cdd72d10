#pragma once
// A real World with real physics for the obstacle tests, stepped at 60 frames a second.
#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace wopple::testing {

inline constexpr double kFrame = 1.0 / 60;
inline constexpr uint64_t kSeed = 7;

struct ObstacleScene {
  World world{kSeed};
  PhysicsWorld& physics = world.AddService(std::make_unique<PhysicsWorld>());

  ObstacleScene() { physics.SetGravity({0, 0, 0}); }

  GameObject& Object(const std::string& name, Vec3 position = {0, 0, 0}) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(position);
    return o;
  }
  // A trigger volume of 4 x 4 x 1 at z = 5 for the behaviour to be added to.
  GameObject& Gate() {
    GameObject& o = Object("gate", {0, 0, 5});
    BoxCollider& b = o.AddComponent<BoxCollider>();
    b.size = {4, 4, 1};
    b.isTrigger = true;
    return o;
  }
  // A ball gliding along +Z at 10 units per second from z = 0, through the gate.
  GameObject& Ball(const std::string& tag) {
    GameObject& o = Object("ball", {0, 0, 0});
    o.SetTag(tag);
    o.AddComponent<SphereCollider>();
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.freezeRotation = rb.frictionless = rb.smoothContacts = true;  // as the game's balls
    rb.SetVelocity({0, 0, 10});
    return o;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }
  // Runs frames until game time reaches t seconds.
  void Until(double t) {
    while (world.time().time + 1e-9 < t) world.Frame(kFrame);
  }
};

}  // namespace wopple::testing
