#include "panels/RegisterPanels.h"

#include "panels/BallsPanelController.h"
#include "panels/ContinueGameDialogController.h"
#include "panels/DiamondsRewardDialogController.h"
#include "panels/GameOverPanelController.h"
#include "panels/MainMenuPanelController.h"
#include "panels/MissionCompleteDialogController.h"
#include "panels/ScreenFlow.h"

namespace wopple {

void RegisterPanelsComponents(ComponentRegistry& registry) {
  registry.Register<MainMenuPanelController>("MainMenuPanelController");
  registry.Register<GameOverPanelController>("GameOverPanelController");
  registry.Register<ContinueGameDialogController>("ContinueGameDialogController");
  registry.Register<MissionCompleteDialogController>("MissionCompleteDialogController");
  registry.Register<DiamondsRewardDialogController>("DiamondsRewardDialogController");
  registry.Register<BallsPanelController>("BallsPanelController");
  registry.Register<LoadingPanelController>("LoadingPanelController");
  registry.Register<BackButtonController>("BackButtonController");
  registry.Register<SplashPanelController>("SplashPanelController");
  registry.Register<QuitPanelController>("QuitPanelController");
  registry.Register<FlashAnimation>("FlashAnimation");
}

}  // namespace wopple
