// One frame of a busy stretch of track: wall cubes, sliding walls and pingPong movers, as many
// as a few segments carry at once.
#include <benchmark/benchmark.h>

#include "platform/engine/World.h"
#include "track/obstacles/CubeHorizontalMovement.h"
#include "track/obstacles/WallCube.h"
#include "track/obstacles/WallCubeMovement.h"

using namespace wopple;

static void BM_ObstacleFrame(benchmark::State& state) {
  World world(1);
  for (int64_t i = 0; i < state.range(0); ++i) {
    world.CreateObject("cube").AddComponent<WallCube>();
    world.CreateObject("wall").AddComponent<WallCubeMovement>();
    world.CreateObject("mover").AddComponent<CubeHorizontalMovement>().transformDistance = 3;
  }
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0) * 3);
}
BENCHMARK(BM_ObstacleFrame)->Arg(30)->Arg(300);
