/*
 * Looks up an object of a copy by path, starting from one of its roots.
 */
#include "platform/engine/Prototype.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPath.h"

namespace wopple {

GameObject* InstanceContext::Resolve(std::string_view path) const {
  if (roots_.empty()) return nullptr;
  GameObject* root = roots_.front();
  if (byName_) {
    // "Canvas/HUD" picks the first root called Canvas and leaves "HUD" to be found below it.
    const auto [rootName, rest] = SplitFirst(path);
    root = nullptr;
    for (GameObject* r : roots_)
      if (r->name() == rootName) { root = r; break; }
    path = rest;
  }
  Transform* t = root ? root->transform().Find(path) : nullptr;
  return t ? &t->gameObject() : nullptr;
}

}  // namespace wopple
