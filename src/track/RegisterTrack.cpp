#include "track/RegisterTrack.h"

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

void RegisterTrackComponents(ComponentRegistry& registry) {
  registry.Register<Diamond>("Diamond");
  registry.Register<Obstacle>("Obstacle");
  registry.Register<OpenWayObstacle>("OpenWayObstacle");
  registry.Register<Bouncing>("Bouncing");
  registry.Register<CubeHorizontalMovement>("CubeHorizontalMovement");
  registry.Register<CubesPopUp>("CubesPopUp");
  registry.Register<FallDownPillars>("FallDownPillars");
  registry.Register<MovingRotator>("MovingRotator");
  registry.Register<RandomCubeMovement>("RandomCubeMovement");
  registry.Register<TableRotator>("TableRotator");
  registry.Register<WallCube>("WallCube");
  registry.Register<WallCubeMovement>("WallCubeMovement");
  registry.Register<TrianglesUpDownMovement>("TrianglesUpDownMovement");
  registry.Register<TimerDestroy>("TimerDestroy");
  registry.Register<MidewayDetection>("MidewayDetection");
  registry.Register<AIBallController>("AIBallController");
}

}  // namespace wopple
