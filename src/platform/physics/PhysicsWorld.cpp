/*
 * Drives one fixed step of the simulation and turns its contacts into callbacks. Most methods only
 * pass work to the Scene, while FixedStep sets the order: sync components into Bullet, simulate,
 * write poses back, collect touches, then compare them with the last step's. Each change reaches
 * both sides through TellBoth, and Tell hands it to a collider's own object and its body's object.
 * Colliders go by id on this path, because callbacks can remove them while changes are still
 * waiting.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Scene.h"

namespace wopple {

using physics::ColliderProxy;
using physics::PairKey;
using physics::Scene;
using physics::Touch;

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<Scene>()) {}
// Defaulted here because the header only declares Scene, and unique_ptr needs the complete type to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AddCollider(Collider& c) { scene_->AddCollider(c); }
void PhysicsWorld::RemoveCollider(Collider& c) { scene_->RemoveCollider(c); }
void PhysicsWorld::AddBody(Rigidbody& b) { scene_->AddBody(b); }
void PhysicsWorld::RemoveBody(Rigidbody& b) { scene_->RemoveBody(b); }
void PhysicsWorld::RefreshBody(physics::BodyProxy& b) { scene_->Refresh(b); }

Vec3 PhysicsWorld::gravity() const { return physics::ToVec3(scene_->world.getGravity()); }

// Bullet passes the new gravity on to every body that does not opt out.
void PhysicsWorld::SetGravity(const Vec3& g) { scene_->world.setGravity(physics::ToBt(g)); }

PhysicsWorld::Stats PhysicsWorld::stats() const {
  Stats s;
  s.colliders = scene_->colliders.size();
  s.bodies = scene_->bodies.size();
  s.bulletObjects = static_cast<size_t>(scene_->world.getNumCollisionObjects());
  s.touchingPairs = scene_->contacts.size();
  s.manifolds = static_cast<size_t>(scene_->dispatcher.getNumManifolds());
  return s;
}

namespace {

// The objects that hear about a collider: its own, and its body's when that is another.
std::vector<ObjectRef> Listeners(const ColliderProxy& p) {
  std::vector<ObjectRef> out{p.collider->gameObject().ref()};
  if (p.body) {
    ObjectRef owner = p.body->rigidbody->gameObject().ref();
    // Without this test a collider on the body's own object would hear each event twice.
    if (!(owner == out[0])) out.push_back(owner);
  }
  return out;
}

enum class Event { Enter, Exit, Collide };

// Tells one side of a pair. Callbacks may switch colliders off at any moment, so both ends are
// looked up again before every call.
void Tell(World& world, Scene& scene, uint64_t self, uint64_t other, Event event, const Touch* touch, bool selfIsA) {
  auto find = [&scene](uint64_t id) -> ColliderProxy* {
    auto it = scene.byId.find(id);
    return it == scene.byId.end() ? nullptr : it->second;
  };
  ColliderProxy* me = find(self);
  if (!me) return;
  for (const ObjectRef& ref : Listeners(*me)) {
    ColliderProxy* you = find(other);
    GameObject* target = ref.Get();
    // An earlier listener's callback may have removed either collider, which also ends the event
    // for the listeners still to come.
    if (!you || !target || !find(self)) return;
    Collider& otherCollider = *you->collider;
    switch (event) {
      case Event::Enter: world.DispatchTriggerEnter(*target, otherCollider); break;
      case Event::Exit: world.DispatchTriggerExit(*target, otherCollider); break;
      case Event::Collide: {
        Collision c;
        c.collider = &otherCollider;
        c.gameObject = otherCollider.gameObject().ref();
        c.tag = otherCollider.gameObject().tag();
        c.point = touch->point;
        // The stored normal points toward a, so b gets it flipped and each side sees it pointing
        // toward itself. Relative velocity is likewise own minus other: with a at (2,0,0) and b at
        // (-1,0,0), a hears (3,0,0) and b hears (-3,0,0).
        c.normal = selfIsA ? touch->normal : -touch->normal;
        c.relativeVelocity = selfIsA ? touch->velocityA - touch->velocityB : touch->velocityB - touch->velocityA;
        world.DispatchCollisionEnter(*target, c);
        break;
      }
    }
  }
}

// If a callback on a's side takes either collider out of byId, b's side hears nothing.
void TellBoth(World& world, Scene& scene, const PairKey& key, Event event, const Touch* touch) {
  Tell(world, scene, key.a, key.b, event, touch, true);
  Tell(world, scene, key.b, key.a, event, touch, false);
}

}  // namespace

void PhysicsWorld::FixedStep(World& world, float dt) {
  Scene& s = *scene_;
  s.SyncBodies();
  s.SyncColliders();
  s.FlushBodies();
  for (auto& b : s.bodies) {
    // Taken after the syncs and before the simulation, which overwrites both values.
    b->velocityBeforeStep = physics::ToVec3(b->object->getLinearVelocity());
    b->poseBeforeStep = b->object->getWorldTransform();
  }
  // Exactly one substep of dt: the same inputs give the same result every time.
  s.world.stepSimulation(dt, 0);
  s.WriteBack();

  std::vector<Touch> touches = s.CollectTouches();
  s.SweepTriggers(touches);
  const physics::ContactTracker::Changes changes = s.contacts.Update(std::move(touches));
  // The tracker already holds the new state and the changes are a local copy, so callbacks cannot
  // disturb these loops. Exit passes no touch because only Collide reads it.
  for (const PairKey& key : changes.endedTriggers) TellBoth(world, s, key, Event::Exit, nullptr);
  for (const Touch& t : changes.began) TellBoth(world, s, t.key, t.trigger ? Event::Enter : Event::Collide, &t);
}

}  // namespace wopple
