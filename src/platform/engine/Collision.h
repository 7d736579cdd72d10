#pragma once
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class Collider;  // the physics module's collider component

// What a behaviour learns when its object starts touching another.
struct Collision {
  Collider* collider = nullptr;  // the other object's collider
  ObjectRef gameObject;          // the other object
  std::string tag;               // the other object's tag
  Vec3 point{0};                 // a contact point, world space
  Vec3 normal{0, 1, 0};          // contact normal pointing toward this object
  Vec3 relativeVelocity{0};
};

}  // namespace wopple
