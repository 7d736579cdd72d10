#include "core/RegisterCore.h"

#include "core/CameraFollow.h"
#include "core/GameController.h"
#include "core/FramesPerSecond.h"
#include "core/MultipleResolutionSupport.h"
#include "core/PlatformController.h"
#include "core/ScreenController.h"
#include "core/SegmentTriggers.h"
#include "core/WarpParticleFollow.h"

namespace wopple {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<GameController>("GameController");
  registry.Register<PlatformController>("PlatformController");
  registry.Register<CameraFollow>("CameraFollow");
  registry.Register<WarpParticleFollow>("WarpParticleFollow");
  registry.Register<EntryDetection>("EntryDetection");
  registry.Register<Destroyer>("Destroyer");
  registry.Register<ScreenController>("ScreenController");
  registry.Register<MultipleResolutionSupport>("MultipleResolutionSupport");
  registry.Register<FramesPerSecond>("FramesPerSecond");
}

}  // namespace wopple
