#include "platform/engine/Prototype.h"

#include "platform/engine/GameObject.h"

namespace wopple {

GameObject* InstanceContext::Resolve(std::string_view path) const {
  if (roots_.empty()) return nullptr;
  if (!byName_) {
    Transform* t = roots_.front()->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
  }
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name() != rootName) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

}  // namespace wopple
