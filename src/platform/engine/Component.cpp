/*
 * Reaches the transform and world through the owning object, and turns changes of the enabled flag
 * into world calls.
 */
#include "platform/engine/Component.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enableCalled_; }

void Component::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Before the component is awake, or on an inactive object, only the flag changes.
  if (!owner_ || owner_->constructing_ || !owner_->activeInHierarchy() || !awoken_) return;
  if (on) owner_->world().EnableComponent(*this);
  else owner_->world().DisableComponent(*this);
}

}  // namespace wopple
