#pragma once

namespace wopple {

class ComponentRegistry;

// Registers Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider and
// ConvexCollider under those names, with their editor fields.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace wopple
