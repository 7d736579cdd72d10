#include "panels/RegisterPanels.h"

#include "panels/ContinueGameDialogController.h"
#include "panels/DiamondsRewardDialogController.h"
#include "shared/GameHUDPanelController.h"
#include "panels/GameOverPanelController.h"
#include "panels/MainMenuPanelController.h"
#include "panels/MissionCompleteDialogController.h"
#include "shared/MissionManager.h"
#include "shared/SoundManager.h"

namespace wopple {

void RegisterPanelsComponents(ComponentRegistry& registry) {
  registry.Register<SoundManager>("SoundManager");
  registry.Register<MissionManager>("MissionManager");
  registry.Register<GameHUDPanelController>("GameHUDPanelController");
  registry.Register<MainMenuPanelController>("MainMenuPanelController");
  registry.Register<GameOverPanelController>("GameOverPanelController");
  registry.Register<ContinueGameDialogController>("ContinueGameDialogController");
  registry.Register<MissionCompleteDialogController>("MissionCompleteDialogController");
  registry.Register<DiamondsRewardDialogController>("DiamondsRewardDialogController");
}

}  // namespace wopple
