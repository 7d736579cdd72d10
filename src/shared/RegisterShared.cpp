/*
 * Hands the registry a constant table that pairs each component type with a string. Content refers
 * to the strings, so changing one breaks the content that uses it, while renaming a class does
 * not.
 */
#include "shared/RegisterShared.h"

#include "shared/GameHUDPanelController.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "shared/SoundManager.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<GameManager>{"GameManager"},
    ComponentName<SoundManager>{"SoundManager"},
    ComponentName<MissionManager>{"MissionManager"},
    ComponentName<GameHUDPanelController>{"GameHUDPanelController"},
};
}  // namespace

void RegisterSharedComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
