// What choosing a ball costs in the game scene (the store's two writes, two fresh preview copies,
// the old ones removed at the frame's end), and a frame of the game scene with the ball collection
// open (its preview ball rolling, its camera following) against one with it closed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/GameRuntime.h"
#include "panels/BallsPanelController.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/ScreenMessage.h"
#include "platform/engine/World.h"

namespace wopple {
namespace {

struct Game {
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("wopple-balls-bench-" + std::to_string(std::random_device{}()));
  std::unique_ptr<GameRuntime> runtime;
  BallsPanelController* panel = nullptr;
  Game() {
    RuntimeOptions o;
    o.dataDir = dir;
    o.seed = 1;
    runtime = std::make_unique<GameRuntime>(o);
    runtime->LoadScene("Game");
    for (int ball = 0; ball < GameConstants::BALL_COUNT; ++ball) DataStorage::StoreBallPurchased(ball, GameConstants::GAME_ON);
    for (int i = 0; i < 5 * 60; ++i) runtime->world().Frame(1.0 / 60);  // past the splash to the menu
    panel = runtime->world().Find("Canvas/BallsShopPanel")->GetComponent<BallsPanelController>();
  }
  ~Game() {
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  void Open(bool on) {
    SendScreenMessage(runtime->world(), GameConstants::ACTIVATE_BALLS_SHOP_PANEL, on);
    for (int i = 0; i < 70; ++i) runtime->world().Frame(1.0 / 60);  // past the slide
  }
};

void BM_ChooseOwnedBall(benchmark::State& state) {
  Game game;
  game.Open(true);
  int ball = 0;
  for (auto _ : state) {
    ball = (ball + 1) % GameConstants::BALL_COUNT;
    game.panel->OnBallButtonClick(ball);
    game.runtime->world().Frame(1.0 / 60);
  }
  state.SetLabel("tap and the frame after it");
}
BENCHMARK(BM_ChooseOwnedBall)->Unit(benchmark::kMicrosecond);

void BM_GameSceneFrame(benchmark::State& state) {
  Game game;
  game.Open(state.range(0) == 1);
  for (auto _ : state) game.runtime->world().Frame(1.0 / 60);
  state.SetLabel(state.range(0) == 1 ? "ball collection open" : "main menu");
}
BENCHMARK(BM_GameSceneFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wopple
