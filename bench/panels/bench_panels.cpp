// What the mission tracker and the HUD cost: a frame in which the tracker evaluates (one status
// string, one call into the HUD), a frame in which it only gathers time, and the HUD refreshes
// the ball and the diamonds call.
#include <benchmark/benchmark.h>

#include "core/GameManager.h"
#include "panels/GameHUDPanelController.h"
#include "panels/MissionManager.h"
#include "platform/engine/World.h"

namespace wopple {
namespace {

struct Panels {
  World world;
  GameManager& game = world.CreateObject("GameManager").AddComponent<GameManager>();
  MissionManager& missions = world.CreateObject("MissionManager").AddComponent<MissionManager>();
  GameHUDPanelController& hud = world.CreateObject("HUD").AddComponent<GameHUDPanelController>();
  Panels() {
    MissionManager::startMissionCalculation = true;
    missions.CurrentMissionNumber(28);  // a score mission that never completes here
  }
  ~Panels() { MissionManager::startMissionCalculation = false; }
};

// dt 0.25: every frame evaluates; dt 1/60: one frame in 13 does.
void BM_TrackerFrame(benchmark::State& state) {
  Panels p;
  const double dt = state.range(0) == 0 ? 0.25 : 1.0 / 60.0;
  int score = 0;
  for (auto _ : state) {
    p.game.Score(++score);
    p.world.Frame(dt);
  }
  state.SetLabel(state.range(0) == 0 ? "evaluating every frame" : "60 fps");
}
BENCHMARK(BM_TrackerFrame)->Arg(0)->Arg(1);

void BM_HUDScoreAndDiamond(benchmark::State& state) {
  Panels p;
  for (auto _ : state) {
    p.game.Score(p.game.Score() + 1);
    p.hud.UpdateGameHUDScore();
    p.hud.UpdateCollectedDiamonds();
  }
  benchmark::DoNotOptimize(p.game.CollectedDiamonds());
}
BENCHMARK(BM_HUDScoreAndDiamond);

}  // namespace
}  // namespace wopple
