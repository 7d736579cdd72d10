#include "core/RegisterCore.h"

#include "balls/BallController.h"
#include "balls/BallInputHandler.h"
#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/FramesPerSecond.h"
#include "shared/GameManager.h"
#include "core/MultipleResolutionSupport.h"
#include "core/ScreenController.h"
#include "panels/ScreenFlow.h"
#include "core/SegmentTriggers.h"
#include "core/WarpParticleFollow.h"

namespace wopple {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<GameManager>("GameManager");
  registry.Register<GameController>("GameController");
  registry.Register<BallInputHandler>("BallInputHandler");
  registry.Register<BallController>("BallController");
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<WarpParticleFollow>("WarpParticleFollow");
  registry.Register<EntryDetection>("EntryDetection");
  registry.Register<Destroyer>("Destroyer");
  registry.Register<ScreenController>("ScreenController");
  registry.Register<LoadingPanelController>("LoadingPanelController");
  registry.Register<BackButtonController>("BackButtonController");
  registry.Register<SplashPanelController>("SplashPanelController");
  registry.Register<QuitPanelController>("QuitPanelController");
  registry.Register<FlashAnimation>("FlashAnimation");
  registry.Register<MultipleResolutionSupport>("MultipleResolutionSupport");
  registry.Register<FramesPerSecond>("FramesPerSecond");
}

}  // namespace wopple
