// What recording costs. BM_Frame times one frame of a world holding the input and a finger sliding
// on it, with the recorder in the middle of a run and without it: the difference is the
// recorder's work in a frame (the game's own frame is left out, so that it does not drown it).
// BM_MinuteOfPlay has the autopilot play the shipped game headless for several minutes and gives
// the replays' bytes per minute of play, and BM_Encode the time to pack and check a minute.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameRuntime.h"
#include "app/autopilot/Autopilot.h"
#include "core/GameController.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "replay/ReplayFile.h"
#include "replay/ReplayRecorder.h"
#include "shared/RunSeed.h"

#include "BenchDataDir.h"

using namespace wopple;

namespace {

using bench::DataDir;

void BM_Frame(benchmark::State& state) {
  const bool recording = state.range(0) != 0;
  DataDir dir;
  World world(1);
  Input& input = world.AddService(std::make_unique<Input>());
  if (recording) world.AddService(std::make_unique<ReplayRecorder>(world, dir.path));
  // A run under way: the recorder starts at the next frame's end and keeps every frame after.
  GameController::isGameRunning = true;
  ++RunSeed::starts;
  input.InjectTouch(TouchPhase::Began, {270, 300});
  world.Frame(1.0 / 60.0);
  float x = 270;
  for (auto _ : state) {
    x = x > 500 ? 40 : x + 3;
    input.InjectTouch(TouchPhase::Moved, {x, 300});
    world.Frame(1.0 / 60.0);
  }
  GameController::isGameRunning = false;
  state.SetLabel(recording ? "recording" : "not recording");
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1);

// The shipped game, played by the autopilot at 60 frames a second (runs, crashes, continuations,
// the panels between); the replays kept, against the game time of the runs they hold.
void BM_MinuteOfPlay(benchmark::State& state) {
  for (auto _ : state) {
    DataDir dir;
    RuntimeOptions ro;
    ro.dataDir = dir.path;
    ro.seed = 3;
    GameRuntime game(ro);
    game.LoadScene("Game");
    Autopilot pilot(game.world(), Autopilot::Settings{40, 0.2, 0.3f, 3});
    for (int i = 0; i < 10 * 60 * 60; ++i) {
      pilot.Act();
      game.world().Frame(1.0 / 60.0);
    }
    double bytes = 0, frames = 0, encodeSeconds = 0;
    for (const auto& file : {ReplayRecorder::LastFile(dir.path), ReplayRecorder::BestFile(dir.path)}) {
      std::string error;
      const auto replay = ReadReplayFile(file, error);
      if (!replay) continue;
      const auto start = std::chrono::steady_clock::now();
      bytes += static_cast<double>(EncodeReplay(*replay).size());
      encodeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      frames += static_cast<double>(replay->FrameCount());
    }
    const double minutes = frames / 3600.0;
    state.counters["bytes_per_minute"] = minutes > 0 ? bytes / minutes : 0;
    state.counters["encode_ms_per_minute"] = minutes > 0 ? encodeSeconds * 1000 / minutes : 0;
    state.counters["minutes_recorded"] = minutes;
  }
}
BENCHMARK(BM_MinuteOfPlay)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
