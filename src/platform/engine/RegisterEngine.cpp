#include "platform/engine/RegisterEngine.h"

#include "platform/engine/Animator.h"

namespace wopple {

void RegisterEngineComponents(ComponentRegistry& registry) { registry.Register<Animator>("Animator"); }

}  // namespace wopple
