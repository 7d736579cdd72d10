#include "platform/physics/RegisterPhysics.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"

namespace wopple {

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<CylinderCollider>("CylinderCollider");
  registry.Register<ConvexCollider>("ConvexCollider");
}

}  // namespace wopple
