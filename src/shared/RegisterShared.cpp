#include "shared/RegisterShared.h"

#include "shared/GameHUDPanelController.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "shared/SoundManager.h"

namespace wopple {

void RegisterSharedComponents(ComponentRegistry& registry) {
  registry.Register<GameManager>("GameManager");
  registry.Register<SoundManager>("SoundManager");
  registry.Register<MissionManager>("MissionManager");
  registry.Register<GameHUDPanelController>("GameHUDPanelController");
}

}  // namespace wopple
