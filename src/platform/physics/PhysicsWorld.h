#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/EngineService.h"
#include "platform/engine/Math.h"
#include "platform/physics/RaycastHit.h"

namespace wopple {

class Collider;
class Rigidbody;
namespace physics {
struct Scene;
struct BodyProxy;
}

// The physics engine service, on Bullet. Added by the app (world.AddService), found by the
// components in OnEnable. Every fixed step it pushes moved colliders and teleported bodies to
// Bullet, simulates exactly one step of dt on this thread, writes dynamic bodies back to their
// transforms, then raises trigger enter/leave and collision begin on the objects' behaviours.
class PhysicsWorld : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void FixedStep(World& world, float dt) override;

  // The nearest collider along the ray within maxDistance whose object's layer is in layerMask;
  // triggers only when asked. Colliders stand where the last step left them. A surface the ray
  // starts on, or up to 5 cm behind the origin, is met at distance 0 (a ball's ground ray from its
  // bottom); a collider the origin lies deeper inside is not met. A zero direction finds nothing.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask = ~0u,
                                    bool hitTriggers = false) const;

  Vec3 gravity() const;
  void SetGravity(const Vec3& g);

  // What Bullet holds now: for checks that nothing is left behind.
  struct Stats {
    size_t colliders = 0;
    size_t bodies = 0;
    size_t bulletObjects = 0;
    size_t touchingPairs = 0;
    size_t manifolds = 0;
  };
  Stats stats() const;

 private:
  friend class Collider;
  friend class Rigidbody;
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void RefreshBody(physics::BodyProxy& b);
  std::unique_ptr<physics::Scene> scene_;
};

}  // namespace wopple
