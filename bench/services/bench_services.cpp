#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "platform/ads/DesktopRewardedVideo.h"
#include "platform/capture/ScreenCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/World.h"
#include "platform/games/LeaderboardFile.h"
#include "platform/os/HeadlessShareSheet.h"
#include "platform/render/Camera.h"
#include "platform/window/Presentation.h"
#include "services/ScreenshotShare.h"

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

// A folder of its own under the system's temporary folder, removed at the end.
struct BenchDir {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("wopple-bench-" + std::to_string(::getpid()));
  BenchDir() { std::filesystem::create_directories(path); }
  ~BenchDir() { std::filesystem::remove_all(path); }
};

// What one run's end costs the desktop leaderboard: a report of a new best, then the screen's
// queries (top ten, own rank), on a board of 1000 players.
void BM_LeaderboardReportThenScreen(benchmark::State& state) {
  BenchDir dir;
  auto board = LeaderboardFile::Open(dir.path / "games.sqlite3");
  for (int i = 0; i < 1000; ++i) board->Report("board", "p" + std::to_string(i), i * 7 % 5000, i);
  int64_t score = 0;
  for (auto _ : state) {
    ++score;
    board->Report("board", "me", score, score);
    benchmark::DoNotOptimize(board->Top("board", 10));
    benchmark::DoNotOptimize(board->EntryOf("board", "me"));
  }
}
BENCHMARK(BM_LeaderboardReportThenScreen);

class ShareButton : public Behaviour {
 public:
  bool tap = false;
  void Update() override {
    if (tap) StartCoroutine(TakeSSAndShare(world()));
    tap = false;
  }
};

// The frame of a share, offscreen at the given size: the frame and the read-back of the picture.
// The PNG and the file are made off the frame; they are waited for, untimed, before the next tap.
void BM_ShareScreenshot(benchmark::State& state) {
  BenchDir dir;
  World world(1);
  world.AddService(std::make_unique<Application>(dir.path, nullptr));
  world.AddService<ShareSheet>(std::make_unique<HeadlessShareSheet>());
  PresentationOptions o;
  o.offscreen = true;
  o.width = static_cast<int>(state.range(0));
  o.height = static_cast<int>(state.range(1));
  auto presentation = Presentation::Open(world, o);
  world.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0.2f, 0.4f, 0.8f, 1};
  auto& button = world.CreateObject("Share").AddComponent<ShareButton>();
  presentation->RunFrame();
  PictureWriter& writer = ScreenCapture::Of(world)->writer();
  for (auto _ : state) {
    button.tap = true;
    presentation->RunFrame();
    state.PauseTiming();
    writer.Finish();
    presentation->RunFrame();  // the frame that hands the file to the share sheet
    state.ResumeTiming();
  }
  state.counters["shares"] = static_cast<double>(HeadlessShareSheet::Of(world)->shared().size());
}
BENCHMARK(BM_ShareScreenshot)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
