/*
 * Ties the names written in content to the C++ behaviours of this folder. A constexpr table pairs
 * each type with its string, and one function hands the whole table to the registry. A new
 * behaviour needs its include and an entry here, and changing a string breaks content that still
 * uses the old one.
 */
#include "track/RegisterTrack.h"

#include "platform/engine/ComponentRegistry.h"
#include "track/AIBallController.h"
#include "track/Diamond.h"
#include "track/obstacles/Bouncing.h"
#include "track/obstacles/CubeHorizontalMovement.h"
#include "track/obstacles/CubesPopUp.h"
#include "track/obstacles/FallDownPillars.h"
#include "track/obstacles/MidewayDetection.h"
#include "track/obstacles/MovingRotator.h"
#include "track/obstacles/Obstacle.h"
#include "track/obstacles/OpenWayObstacle.h"
#include "track/obstacles/RandomCubeMovement.h"
#include "track/obstacles/TableRotator.h"
#include "track/obstacles/TimerDestroy.h"
#include "track/obstacles/TrianglesUpDownMovement.h"
#include "track/obstacles/WallCube.h"
#include "track/obstacles/WallCubeMovement.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<Diamond>{"Diamond"},
    ComponentName<Obstacle>{"Obstacle"},
    ComponentName<OpenWayObstacle>{"OpenWayObstacle"},
    ComponentName<Bouncing>{"Bouncing"},
    ComponentName<CubeHorizontalMovement>{"CubeHorizontalMovement"},
    ComponentName<CubesPopUp>{"CubesPopUp"},
    ComponentName<FallDownPillars>{"FallDownPillars"},
    ComponentName<MovingRotator>{"MovingRotator"},
    ComponentName<RandomCubeMovement>{"RandomCubeMovement"},
    ComponentName<TableRotator>{"TableRotator"},
    ComponentName<WallCube>{"WallCube"},
    ComponentName<WallCubeMovement>{"WallCubeMovement"},
    ComponentName<TrianglesUpDownMovement>{"TrianglesUpDownMovement"},
    ComponentName<TimerDestroy>{"TimerDestroy"},
    ComponentName<MidewayDetection>{"MidewayDetection"},
    ComponentName<AIBallController>{"AIBallController"},
};
}  // namespace

// The table is a tuple because each ComponentName is its own type, so RegisterAll receives the
// classes at compile time along with their strings. Order in the table follows no dependency
// between the entries.
void RegisterTrackComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
