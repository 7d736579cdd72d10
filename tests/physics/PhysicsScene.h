#pragma once
// Small builders and an event recorder for physics tests: a real World with a real PhysicsWorld.
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "testing/Frames.h"

namespace wopple::testing {

// The fields a game ball's body sets: its rolling is drawn, so it neither turns nor rubs and it
// glides over seams.
inline void BallFields(Rigidbody& rb) { rb.freezeRotation = rb.frictionless = rb.smoothContacts = true; }

// Writes every physics call its object gets as "enter:other", "exit:other" or "hit:other".
class EventLog : public Behaviour {
 public:
  std::vector<std::string> events;
  std::vector<Collision> hits;
  std::function<void(const std::string&)> during;
  void OnTriggerEnter(Collider& other) override { Note("enter:" + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { Note("exit:" + other.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    hits.push_back(c);
    Note("hit:" + c.gameObject->name());
  }

 private:
  void Note(const std::string& e) {
    events.push_back(e);
    if (during) during(e);
  }
};

struct PhysicsScene {
  World world;
  PhysicsWorld& physics = world.AddService(std::make_unique<PhysicsWorld>());

  GameObject& Box(const std::string& name, Vec3 position, Vec3 size, bool trigger = false) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(position);
    BoxCollider& b = o.AddComponent<BoxCollider>();
    b.size = size;
    b.isTrigger = trigger;
    return o;
  }
  // A ball of radius 0.5 with a Rigidbody set up as the game's balls are.
  GameObject& Ball(const std::string& name, Vec3 position, float mass = 1) {
    GameObject& o = world.CreateObject(name);
    o.transform().SetLocalPosition(position);
    o.AddComponent<SphereCollider>();
    Rigidbody& rb = o.AddComponent<Rigidbody>();
    rb.mass = mass;
    BallFields(rb);
    return o;
  }
  // Abutting floor pieces of `length` along +Z, top face at y = 0.
  void Track(int pieces, float length, float width = 10) {
    for (int i = 0; i < pieces; ++i)
      Box("floor" + std::to_string(i), {0, -0.5f, length * (static_cast<float>(i) + 0.5f)}, {width, 1, length});
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(GameTime::kFixedStep);
  }
};

}  // namespace wopple::testing
