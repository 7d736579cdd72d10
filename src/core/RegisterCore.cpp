/*
 * Pairs component classes with the names content knows them by, in one compile-time table that is
 * handed to the registry in a single call. The strings stand apart from the class names, so a
 * class can be renamed without touching content as long as its string stays.
 */
#include "core/RegisterCore.h"

#include "core/CameraFollow.h"
#include "core/FramesPerSecond.h"
#include "core/GameController.h"
#include "core/MultipleResolutionSupport.h"
#include "core/PlatformController.h"
#include "core/ScreenController.h"
#include "core/SegmentTriggers.h"
#include "core/WarpParticleFollow.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<GameController>{"GameController"},
    ComponentName<PlatformController>{"PlatformController"},
    ComponentName<CameraFollow>{"CameraFollow"},
    ComponentName<WarpParticleFollow>{"WarpParticleFollow"},
    ComponentName<EntryDetection>{"EntryDetection"},
    ComponentName<Destroyer>{"Destroyer"},
    ComponentName<ScreenController>{"ScreenController"},
    ComponentName<MultipleResolutionSupport>{"MultipleResolutionSupport"},
    ComponentName<FramesPerSecond>{"FramesPerSecond"},
};
}  // namespace

// The table does nothing by itself until this is called.
void RegisterCoreComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
