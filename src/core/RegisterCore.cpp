#include "core/RegisterCore.h"

#include "core/BallController.h"
#include "core/BallInputHandler.h"
#include "core/CameraFollow.h"
#include "core/FramesPerSecond.h"
#include "core/GameController.h"
#include "core/GameManager.h"
#include "core/MultipleResolutionSupport.h"
#include "core/ScreenController.h"
#include "core/ScreenFlow.h"
#include "core/SegmentTriggers.h"
#include "core/WarpParticleFollow.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<GameManager>{"GameManager"},
    ComponentName<GameController>{"GameController"},
    ComponentName<BallInputHandler>{"BallInputHandler"},
    ComponentName<BallController>{"BallController"},
    ComponentName<CameraFollow>{"CameraFollow"},
    ComponentName<WarpParticleFollow>{"WarpParticleFollow"},
    ComponentName<EntryDetection>{"EntryDetection"},
    ComponentName<Destroyer>{"Destroyer"},
    ComponentName<ScreenController>{"ScreenController"},
    ComponentName<LoadingPanelController>{"LoadingPanelController"},
    ComponentName<BackButtonController>{"BackButtonController"},
    ComponentName<SplashPanelController>{"SplashPanelController"},
    ComponentName<QuitPanelController>{"QuitPanelController"},
    ComponentName<FlashAnimation>{"FlashAnimation"},
    ComponentName<MultipleResolutionSupport>{"MultipleResolutionSupport"},
    ComponentName<FramesPerSecond>{"FramesPerSecond"},
};
}  // namespace

void RegisterCoreComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
