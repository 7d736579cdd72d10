/*
 * Reduces an object to its world, index and generation, and asks the world for it again on every
 * Get.
 */
#include "platform/engine/ObjectRef.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

ObjectRef::ObjectRef(const GameObject* object) {
  if (!object) return;
  world_ = &object->world();
  index_ = object->index_;
  generation_ = object->generation_;
}

GameObject* ObjectRef::Get() const { return world_ ? world_->Lookup(index_, generation_) : nullptr; }

}  // namespace wopple
