/*
 * Ties the component names written in content to the C++ classes behind them and hands the whole
 * set to a registry in one call. The table is a compile-time tuple because each entry has its own
 * type, with the class as a template argument. The strings are what content refers to, so a class
 * can be renamed in C++ while its string stays, but a changed string needs the same change in
 * content.
 */
#include "panels/RegisterPanels.h"

#include "panels/BallsPanelController.h"
#include "panels/ContinueGameDialogController.h"
#include "panels/DiamondsRewardDialogController.h"
#include "panels/GameOverPanelController.h"
#include "panels/StatsDialogController.h"
#include "panels/TrackCodeDialogController.h"
#include "panels/MainMenuPanelController.h"
#include "panels/MissionCompleteDialogController.h"
#include "panels/PausePanelController.h"
#include "panels/ScreenFlow.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<MainMenuPanelController>{"MainMenuPanelController"},
    ComponentName<GameOverPanelController>{"GameOverPanelController"},
    ComponentName<StatsDialogController>{"StatsDialogController"},
    ComponentName<TrackCodeDialogController>{"TrackCodeDialogController"},
    ComponentName<ContinueGameDialogController>{"ContinueGameDialogController"},
    ComponentName<MissionCompleteDialogController>{"MissionCompleteDialogController"},
    ComponentName<DiamondsRewardDialogController>{"DiamondsRewardDialogController"},
    ComponentName<BallsPanelController>{"BallsPanelController"},
    ComponentName<LoadingPanelController>{"LoadingPanelController"},
    ComponentName<BackButtonController>{"BackButtonController"},
    ComponentName<SplashPanelController>{"SplashPanelController"},
    ComponentName<QuitPanelController>{"QuitPanelController"},
    ComponentName<FlashAnimation>{"FlashAnimation"},
    ComponentName<PausePanelController>{"PausePanelController"},
    ComponentName<PauseButtonController>{"PauseButtonController"},
};
}  // namespace

// A new component needs only its entry in the table; a class left out is not registered by this
// call.
void RegisterPanelsComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
