#include "core/RegisterCore.h"

#include "core/BallController.h"
#include "core/BallInputHandler.h"
#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/SegmentTriggers.h"
#include "core/WarpParticleFollow.h"
#include "track/Diamond.h"
#include "track/PlatformController.h"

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
  // The segment's own behaviours, which the run core lays and reads.
  registry.Register<PlatformController>("PlatformController");
  registry.Register<Diamond>("Diamond");
}

}  // namespace wopple
