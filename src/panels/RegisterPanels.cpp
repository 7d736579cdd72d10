#include "panels/RegisterPanels.h"

#include "panels/GameHUDPanelController.h"
#include "panels/MissionManager.h"
#include "panels/SoundManager.h"

namespace wopple {

void RegisterPanelsComponents(ComponentRegistry& registry) {
  registry.Register<SoundManager>("SoundManager");
  registry.Register<MissionManager>("MissionManager");
  registry.Register<GameHUDPanelController>("GameHUDPanelController");
}

}  // namespace wopple
