/*
 * Hands the component registry one compile-time table of the rigid body and the five placeable
 * colliders. Each name is written out beside its type, so renaming a class need not change the
 * name that content uses.
 */
#include "platform/physics/RegisterPhysics.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<Rigidbody>{"Rigidbody"},
    ComponentName<BoxCollider>{"BoxCollider"},
    ComponentName<SphereCollider>{"SphereCollider"},
    ComponentName<CapsuleCollider>{"CapsuleCollider"},
    ComponentName<CylinderCollider>{"CylinderCollider"},
    ComponentName<ConvexCollider>{"ConvexCollider"},
};
}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
