#include "balls/RegisterBalls.h"

#include "balls/BallController.h"
#include "balls/BallInputHandler.h"
#include "balls/BallsCameraFollow.h"
#include "balls/MeshAnimators.h"
#include "balls/PreviewBalls.h"
#include "balls/PreviewEnvironments.h"
#include "balls/PreviewWindow.h"
#include "balls/ThemeManager.h"

namespace wopple {

void RegisterBallsComponents(ComponentRegistry& registry) {
  registry.Register<ThemeManager>("ThemeManager");
  registry.Register<BallInputHandler>("BallInputHandler");
  registry.Register<BallController>("BallController");
  registry.Register<BallMeshRolling>("BallMeshRolling");
  registry.Register<CarTireRolling>("CarTireRolling");
  registry.Register<WingsRotation>("WingsRotation");
  registry.Register<UIBallController>("UIBallController");
  registry.Register<UIEnvironmentController>("UIEnvironmentController");
  registry.Register<BallsPlayerController>("BallsPlayerController");
  registry.Register<BallsEnvironmentController>("BallsEnvironmentController");
  registry.Register<BallsCameraFollow>("BallsCameraFollow");
  registry.Register<PreviewWindow>("PreviewWindow");
}

}  // namespace wopple
