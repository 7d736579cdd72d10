/*
 * Pairs component types with the strings content knows them by, in a table fixed at compile time,
 * and hands the whole table to the registry in one call. The preview ball and preview environment
 * types are instantiations of two shared templates, so their main-menu and ball-collection
 * versions each need an entry of their own.
 */
#include "balls/RegisterBalls.h"

#include "balls/BallController.h"
#include "balls/BallInputHandler.h"
#include "balls/BallsCameraFollow.h"
#include "balls/CrashPunch.h"
#include "balls/MeshAnimators.h"
#include "balls/PreviewBalls.h"
#include "balls/PreviewEnvironments.h"
#include "balls/PreviewWindow.h"
#include "balls/ThemeManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<ThemeManager>{"ThemeManager"},
    ComponentName<BallInputHandler>{"BallInputHandler"},
    ComponentName<BallController>{"BallController"},
    ComponentName<CrashPunch>{"CrashPunch"},
    ComponentName<BallMeshRolling>{"BallMeshRolling"},
    ComponentName<CarTireRolling>{"CarTireRolling"},
    ComponentName<WingsRotation>{"WingsRotation"},
    ComponentName<UIBallController>{"UIBallController"},
    ComponentName<UIEnvironmentController>{"UIEnvironmentController"},
    ComponentName<BallsPlayerController>{"BallsPlayerController"},
    ComponentName<BallsEnvironmentController>{"BallsEnvironmentController"},
    ComponentName<BallsCameraFollow>{"BallsCameraFollow"},
    ComponentName<PreviewWindow>{"PreviewWindow"},
};
}  // namespace

// A component left out of the table is not registered by this call.
void RegisterBallsComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
