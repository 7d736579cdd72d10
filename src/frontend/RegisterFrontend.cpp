#include "frontend/RegisterFrontend.h"

#include "frontend/ContinueGameAnimation.h"
#include "frontend/ContinueGameLightModeDetector.h"
#include "frontend/GameOverAnimations.h"
#include "frontend/GameOverLightDetector.h"
#include "frontend/GrowingDialogAnimation.h"
#include "frontend/HUDLightModeDetector.h"
#include "frontend/MainMenuAnimations.h"
#include "frontend/MainMenuLightDetector.h"
#include "frontend/QuitLightModeDetector.h"
#include "frontend/RewardDialogLightDetector.h"
#include "frontend/SettingsAnimation.h"
#include "frontend/SettingsDialogController.h"
#include "frontend/SettingsLightModeDetector.h"

namespace wopple {

void RegisterFrontendComponents(ComponentRegistry& registry) {
  registry.Register<HUDLightModeDetector>("HUDLightModeDetector");
  registry.Register<MainMenuLightDetector>("MainMenuLightDetector");
  registry.Register<SettingsLightModeDetector>("SettingsLightModeDetector");
  registry.Register<GameOverLightDetector>("GameOverLightDetector");
  registry.Register<ContinueGameLightModeDetector>("ContinueGameLightModeDetector");
  registry.Register<MissionCompleteLightModeDetector>("MissionCompleteLightModeDetector");
  registry.Register<DiamondsRewardLightModeDetector>("DiamondsRewardLightModeDetector");
  registry.Register<QuitLightModeDetector>("QuitLightModeDetector");
  registry.Register<SettingsDialogController>("SettingsDialogController");
  registry.Register<MainMenuAnimations>("MainMenuAnimations");
  registry.Register<GameOverAnimations>("GameOverAnimations");
  registry.Register<SettingsAnimation>("SettingsAnimation");
  registry.Register<ContinueGameAnimation>("ContinueGameAnimation");
  registry.Register<MissionCompleteAnimation>("MissionCompleteAnimation");
  registry.Register<DiamondsRewardAnimation>("DiamondsRewardAnimation");
  registry.Register<QuitAnimation>("QuitAnimation");
}

}  // namespace wopple
