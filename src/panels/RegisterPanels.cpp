#include "panels/RegisterPanels.h"

#include "panels/ContinueGameDialogController.h"
#include "panels/DiamondsRewardDialogController.h"
#include "panels/GameHUDPanelController.h"
#include "panels/GameOverPanelController.h"
#include "panels/MainMenuPanelController.h"
#include "panels/MissionCompleteDialogController.h"
#include "panels/MissionManager.h"
#include "panels/SoundManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<SoundManager>{"SoundManager"},
    ComponentName<MissionManager>{"MissionManager"},
    ComponentName<GameHUDPanelController>{"GameHUDPanelController"},
    ComponentName<MainMenuPanelController>{"MainMenuPanelController"},
    ComponentName<GameOverPanelController>{"GameOverPanelController"},
    ComponentName<ContinueGameDialogController>{"ContinueGameDialogController"},
    ComponentName<MissionCompleteDialogController>{"MissionCompleteDialogController"},
    ComponentName<DiamondsRewardDialogController>{"DiamondsRewardDialogController"},
};
}  // namespace

void RegisterPanelsComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
