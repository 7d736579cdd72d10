#include <benchmark/benchmark.h>

#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/engine/World.h"

using namespace wopple;

namespace {

struct Counter {
  int n = 0;
  void OnRewarded(RewardBasedVideoAd&, const Reward&) { ++n; }
};

// A reward raised to the two listeners the game has at most (continue dialog, results panel).
void BM_RaiseRewardToTwoListeners(benchmark::State& state) {
  World world;
  auto& video = DesktopRewardedVideo::AddTo(world, {});
  Counter a, b;
  video.OnAdRewarded.Subscribe(&a, &Counter::OnRewarded);
  video.OnAdRewarded.Subscribe(&b, &Counter::OnRewarded);
  for (auto _ : state) video.OnAdRewarded.Raise(video, {"Reward", 1});
  benchmark::DoNotOptimize(a.n + b.n);
}
BENCHMARK(BM_RaiseRewardToTwoListeners);

// One video from show to close: the overlay made, counted down and removed (10 frames of 0.1 s
// against a 0.5 s countdown), then the next load.
void BM_ShowAndCloseOneVideo(benchmark::State& state) {
  World world;
  DesktopRewardedVideo::Settings s;
  s.loadSeconds = 0;
  s.countdownSeconds = 0.5;
  auto& video = DesktopRewardedVideo::AddTo(world, s);
  video.Initialize("ca-app-pub-1~1");
  for (auto _ : state) {
    video.LoadAd({}, "ca-app-pub-1/1");
    world.Frame(0.1);
    video.Show();
    for (int i = 0; i < 10; ++i) world.Frame(0.1);
    video.Close();
    world.Frame(0.1);
  }
}
BENCHMARK(BM_ShowAndCloseOneVideo);

}  // namespace
