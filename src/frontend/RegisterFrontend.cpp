/*
 * Ties the names that content writes to this folder's component types, through one compile-time
 * table handed whole to the registry. The type in each row is what gets built and the string is
 * only its name in content, so the compiler does not notice when the two differ. A renamed class
 * can keep its old string, while a changed string breaks content that still uses the old one. The
 * two reward dialog skins are aliases of one template with different tags, which makes them
 * separate types that can each hold a name.
 */
#include "frontend/RegisterFrontend.h"

#include "frontend/ContinueGameAnimation.h"
#include "frontend/ContinueGameLightModeDetector.h"
#include "frontend/GameOverAnimations.h"
#include "frontend/GameOverLightDetector.h"
#include "frontend/GrowingDialogAnimation.h"
#include "frontend/HUDLightModeDetector.h"
#include "frontend/MainMenuAnimations.h"
#include "frontend/MainMenuLightDetector.h"
#include "frontend/OverlaysLook.h"
#include "frontend/PauseLightModeDetector.h"
#include "frontend/QuitLightModeDetector.h"
#include "frontend/RewardDialogLightDetector.h"
#include "frontend/SettingsAnimation.h"
#include "frontend/SettingsDialogController.h"
#include "frontend/SettingsLightModeDetector.h"
#include "frontend/StatsLightModeDetector.h"
#include "frontend/TrackCodeLightModeDetector.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<HUDLightModeDetector>{"HUDLightModeDetector"},
    ComponentName<MainMenuLightDetector>{"MainMenuLightDetector"},
    ComponentName<SettingsLightModeDetector>{"SettingsLightModeDetector"},
    ComponentName<GameOverLightDetector>{"GameOverLightDetector"},
    ComponentName<ContinueGameLightModeDetector>{"ContinueGameLightModeDetector"},
    ComponentName<MissionCompleteLightModeDetector>{"MissionCompleteLightModeDetector"},
    ComponentName<DiamondsRewardLightModeDetector>{"DiamondsRewardLightModeDetector"},
    ComponentName<QuitLightModeDetector>{"QuitLightModeDetector"},
    ComponentName<SettingsDialogController>{"SettingsDialogController"},
    ComponentName<MainMenuAnimations>{"MainMenuAnimations"},
    ComponentName<GameOverAnimations>{"GameOverAnimations"},
    ComponentName<SettingsAnimation>{"SettingsAnimation"},
    ComponentName<ContinueGameAnimation>{"ContinueGameAnimation"},
    ComponentName<MissionCompleteAnimation>{"MissionCompleteAnimation"},
    ComponentName<DiamondsRewardAnimation>{"DiamondsRewardAnimation"},
    ComponentName<QuitAnimation>{"QuitAnimation"},
    ComponentName<PauseLightModeDetector>{"PauseLightModeDetector"},
    ComponentName<PauseAnimation>{"PauseAnimation"},
    ComponentName<StatsLightModeDetector>{"StatsLightModeDetector"},
    ComponentName<StatsAnimation>{"StatsAnimation"},
    ComponentName<TrackCodeAnimation>{"TrackCodeAnimation"},
    ComponentName<TrackCodeLightModeDetector>{"TrackCodeLightModeDetector"},
    ComponentName<OverlaysLook>{"OverlaysLook"},
};
}  // namespace

// A component becomes known to content by its row in the table, so a new one needs its header and
// a row but no change here. The table is a tuple because every row has a type of its own, which an
// array could not hold.
void RegisterFrontendComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
