#include "core/RegisterCore.h"

#include "core/GameManager.h"

namespace wopple {

void RegisterCoreComponents(ComponentRegistry& registry) { registry.Register<GameManager>("GameManager"); }

}  // namespace wopple
