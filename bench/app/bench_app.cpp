// The whole game as it runs: the autopilot plays until the ball rolls at its top speed, then
// frames are timed (the autopilot's own work before each frame is left out). Headless it plays the
// bare run scene; drawn, the shipped game scene, started from its menu, so the frames hold what a
// player sees: track, obstacles, diamonds, the ball's trail and the HUD.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/FrameTimes.h"
#include "balls/BallController.h"
#include "shared/DataStorage.h"
#include "core/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/GlObjects.h"
#include "platform/window/Presentation.h"

#include "BenchDataDir.h"

using namespace wopple;
using Clock = std::chrono::steady_clock;

namespace {

using bench::DataDir;

std::unique_ptr<GameRuntime> Boot(const DataDir& dir, uint64_t seed) {
  RuntimeOptions options;
  options.dataDir = dir.path;
  options.seed = seed;
  return std::make_unique<GameRuntime>(options);
}

BallController* Ball() {
  GameController* run = GameController::Instance();
  return run ? run->gameObject().GetComponentInChildren<BallController>() : nullptr;
}

// Plays until the ball rolls at its top speed on the track; false if the run ended first. From a
// menu, the autopilot first taps its way into a run.
bool PlayToTopSpeed(Autopilot& autopilot, const std::function<void()>& frame) {
  bool started = false;
  for (int i = 0; i < 60 * 60 * 15; ++i) {
    autopilot.Act();
    frame();
    const BallController* ball = Ball();
    const bool rolling = GameController::isGameRunning && ball && ball->transform().position().y >= 0;
    if (!started && !rolling) continue;
    started = true;
    if (!rolling) return false;
    if (ball->Speed() >= ball->ballTopSpeed) return true;
  }
  return false;
}

void Report(benchmark::State& state, const FrameTimes& times) {
  state.counters["median_ms"] = times.Percentile(0.5);
  state.counters["p99_ms"] = times.Percentile(0.99);
}

// A frame of logic and physics, headless, with the ball at top speed.
void BM_HeadlessFrameAtTopSpeed(benchmark::State& state) {
  for (uint64_t seed = 1; seed < 40; ++seed) {
    DataDir dir;
    auto game = Boot(dir, seed);
    game->LoadScene("Run");
    Autopilot autopilot(game->world());
    World& world = game->world();
    if (!PlayToTopSpeed(autopilot, [&] { world.Frame(1.0 / 60); })) continue;
    FrameTimes times;
    for (auto _ : state) {
      autopilot.Act();
      const auto start = Clock::now();
      world.Frame(1.0 / 60);
      const std::chrono::duration<double> took = Clock::now() - start;
      state.SetIterationTime(took.count());
      times.Add(took.count() * 1000);
    }
    Report(state, times);
    state.counters["seed"] = static_cast<double>(seed);
    return;
  }
  state.SkipWithError("no seed reached top speed");
}
BENCHMARK(BM_HeadlessFrameAtTopSpeed)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The game drawn offscreen at a phone's sizes, HUD and all. The game scene is played from its menu
// up to top speed headless, then drawing starts (the first frames, which make meshes, rasters and
// shaders, are left out).
void BM_OffscreenFrameAtTopSpeed(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (uint64_t seed = 1; seed < 40; ++seed) {
    DataDir dir;
    auto game = Boot(dir, seed);
    game->LoadScene("Game");
    Autopilot autopilot(game->world());
    if (!PlayToTopSpeed(autopilot, [&] { game->world().Frame(1.0 / 60); })) continue;
    PresentationOptions options;
    options.offscreen = true;
    options.width = static_cast<int>(state.range(0));
    options.height = static_cast<int>(state.range(1));
    auto presentation = Presentation::Open(game->world(), options);
    for (int i = 0; i < 30; ++i) {
      autopilot.Act();
      presentation->RunFrame();
    }
    FrameTimes times;
    const gl::Counters before = gl::Counted();
    for (auto _ : state) {
      autopilot.Act();
      const auto start = Clock::now();
      presentation->RunFrame();
      glFinish();  // the drawing is done, not only queued
      const std::chrono::duration<double> took = Clock::now() - start;
      state.SetIterationTime(took.count());
      times.Add(took.count() * 1000);
    }
    Report(state, times);
    const auto perFrame = [&](int64_t now, int64_t then) {
      return static_cast<double>(now - then) / static_cast<double>(std::max<uint64_t>(times.count(), 1));
    };
    state.counters["draw_calls"] = perFrame(gl::Counted().drawCalls, before.drawCalls);
    state.counters["texture_uploads"] = perFrame(gl::Counted().textureUploads, before.textureUploads);
    return;
  }
  state.SkipWithError("no seed reached top speed");
}
BENCHMARK(BM_OffscreenFrameAtTopSpeed)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

// From nothing to a drawn frame: content read and checked, the store opened, the offscreen
// surface made, the loading scene built, then frames (at most 60) until `shown` holds.
template <class Shown>
void TimeStartupUntil(benchmark::State& state, Shown&& shown, const char* never) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    DataDir dir;
    const auto start = Clock::now();
    auto game = Boot(dir, 1);
    PresentationOptions options;
    options.offscreen = true;
    auto presentation = Presentation::Open(game->world(), options);
    game->LoadScene("Loading");
    presentation->RunFrame();
    for (int i = 0; i < 60 && !shown(*game); ++i) presentation->RunFrame();
    glFinish();
    const std::chrono::duration<double> took = Clock::now() - start;
    state.SetIterationTime(took.count());
    if (!shown(*game)) state.SkipWithError(never);
  }
}

// From nothing to the first drawn frame of the game.
void BM_StartupToFirstDrawnFrame(benchmark::State& state) {
  TimeStartupUntil(state, [](const GameRuntime&) { return true; }, "");
}
BENCHMARK(BM_StartupToFirstDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// From nothing to the first frame that shows the splash: the loading scene's frame, then the
// game scene built and drawn with the splash's logo and the studio's name (a scene is built at
// the start of a frame, so the frame that makes the logo draws it).
void BM_StartupToSplashShown(benchmark::State& state) {
  TimeStartupUntil(
      state, [](GameRuntime& game) { return game.world().Find("Canvas/SplashPanel") != nullptr; },
      "the splash never showed");
}
BENCHMARK(BM_StartupToSplashShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// What the store adds to a frame: an empty frame of the game's world (which ends with the
// store's flush), against one in which the results panel's two writes, balance and best score,
// are made.
void BM_StoreWritesInAFrame(benchmark::State& state) {
  DataDir dir;
  auto game = Boot(dir, 1);
  World& world = game->world();
  const bool writes = state.range(0) != 0;
  int n = 0;
  for (auto _ : state) {
    if (writes) {
      DataStorage::StoreCollectedDiamonds(++n);
      DataStorage::StoreBestScore(n);
    }
    world.Frame(1.0 / 60);
  }
}
BENCHMARK(BM_StoreWritesInAFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
