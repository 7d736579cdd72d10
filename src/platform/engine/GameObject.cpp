/*
 * Holds a scene object's own state and components, and tells the world when its active state or
 * component list changes. Messages sent to the object go to its behaviours in the order they were
 * attached.
 */
#include "platform/engine/GameObject.h"

#include <spdlog/spdlog.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"

namespace wopple {

GameObject::GameObject(World& world, uint32_t index, uint32_t generation, std::string name)
    : world_(world), index_(index), generation_(generation), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    spdlog::error("layer {} of '{}' is outside 0..31; kept {}", layer, name_, layer_);
    return;
  }
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  const bool was = activeInHierarchy_;
  active_ = active;
  HierarchyChanged(was);
}

// Works out only whether the parent is active, a root counting as under an active one, and leaves
// the rest to the world.
void GameObject::HierarchyChanged(bool /*wasActiveInHierarchy*/) {
  const Transform* p = transform_.parent();
  const bool parentActive = p ? p->gameObject().activeInHierarchy() : true;
  world_.Refresh(*this, parentActive);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // Set before the world is told, because the component reaches its object and world through this
  // pointer.
  c.owner_ = this;
  components_.push_back(std::move(component));
  world_.ComponentAttached(c);
  return c;
}

bool GameObject::SendMessage(std::string_view message, bool value) {
  if (!activeInHierarchy_ || destroying_) return false;
  bool answered = false;
  const size_t n = components_.size();
  // Components attached by a handler miss this message; the second bound keeps the index valid if
  // the list shrinks.
  for (size_t i = 0; i < n && i < components_.size(); ++i)
    if (auto* b = Behaviour::Of(*components_[i])) answered |= b->ReceiveMessage(message, value);
  if (!answered) spdlog::debug("message '{}' to '{}' had no receiver", message, name_);
  return answered;
}

}  // namespace wopple
