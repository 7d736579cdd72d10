#include "platform/engine/RegisterEngine.h"

#include "platform/engine/Animator.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<Animator>{"Animator"},
};
}  // namespace

void RegisterEngineComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
