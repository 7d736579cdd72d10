// What the mission tracker and the HUD cost: a frame in which the tracker evaluates (one status
// string, one call into the HUD), a frame in which it only gathers time, and the HUD refreshes
// the ball and the diamonds call. Then, in the game's own scene: the main menu's tap test (one
// hit test through every canvas) and one opening and closing of the results panel.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/GameRuntime.h"
#include "shared/GameConstants.h"
#include "shared/ScreenMessage.h"
#include "platform/input/Input.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UIRect.h"

#include "shared/GameManager.h"
#include "shared/GameHUDPanelController.h"
#include "shared/MissionManager.h"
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

// The game scene booted as the program boots it, with its store in a folder of its own, and run
// to the main menu.
struct GameScene {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wopple-panels-bench-" + std::to_string(::getpid()));
  std::unique_ptr<GameRuntime> game;
  GameScene() {
    std::filesystem::create_directories(dir);
    RuntimeOptions o;
    o.dataDir = dir;
    o.seed = 1;
    game = std::make_unique<GameRuntime>(o);
    game->world().GetService<Input>()->SetScreenSize(540, 960);
    game->LoadScene("Game");
    for (int i = 0; i < 400; ++i) game->world().Frame(1.0 / 60);  // past the splash and its flash
  }
  ~GameScene() {
    game.reset();
    std::filesystem::remove_all(dir);
  }
  World& world() { return game->world(); }
};

// Arg 0: a tap on the preview ball (no element is hit, every element is tested);
// arg 1: a tap on the settings button.
void BM_MenuTapHitTest(benchmark::State& state) {
  GameScene scene;
  const UIInput& ui = *scene.world().GetService<UIInput>();
  Vec2 at{270, 336};
  if (state.range(0) == 1) {
    const Rect r = scene.world().Find("Canvas/MainMenuPanel/Buttons/SettingsButton")->GetComponent<UIRect>()->ScreenRect({540, 960});
    at = r.center();
  }
  bool over = false;
  for (auto _ : state) {
    over = ui.IsPointerOverUIObject(at);
    benchmark::DoNotOptimize(over);
  }
  state.SetLabel(over ? "over the interface" : "over the preview ball");
}
BENCHMARK(BM_MenuTapHitTest)->Arg(0)->Arg(1);

// One opening of the results panel after a new best (the balance and the best stored, the best
// posted, the texts written, the reward subscribed) and its closing.
void BM_ResultsPanelOpenAndClose(benchmark::State& state) {
  GameScene scene;
  SendScreenMessage(scene.world(), GameConstants::ACTIVATE_MAIN_MENU_PANEL, false);
  int score = 0;
  for (auto _ : state) {
    GameManager::Instance()->Score(++score);
    SendScreenMessage(scene.world(), GameConstants::ACTIVATE_GAME_OVER_PANEL, true);
    SendScreenMessage(scene.world(), GameConstants::ACTIVATE_GAME_OVER_PANEL, false);
  }
}
BENCHMARK(BM_ResultsPanelOpenAndClose);

}  // namespace
}  // namespace wopple
