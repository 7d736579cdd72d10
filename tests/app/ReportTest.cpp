#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <cstring>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "testing/TempDir.h"

namespace {

// Runs the program; its standard output, and its standard error too when asked.
std::string RunForOutput(const std::string& arguments, int& code, bool withErrors = false) {
  const std::string command = std::string(WOPPLE_BINARY) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

nlohmann::json AutoplayReport(uint64_t seed, double seconds) {
  wopple::testing::TempDir data;
  int code = 0;
  // The autopilot lets go of each run after 20 s, so several runs end in the time.
  const std::string out = RunForOutput("--headless --autoplay --autoplay-steer-seconds 20 --seed " +
                                           std::to_string(seed) + " --seconds " +
                                           std::to_string(seconds) + " --report - --data-dir " + data.path().string(),
                                       code);
  EXPECT_EQ(code, 0) << out;
  return nlohmann::json::parse(out);  // the report alone owns standard output
}

TEST(Report, HasEveryFieldWithSaneValuesAndASeedRepeatsTheScores) {
  const nlohmann::json a = AutoplayReport(5, 240);
  for (const char* field : {"frames", "game_seconds", "wall_seconds", "runs", "scores", "best_score",
                            "diamonds_balance", "mission", "segments_spawned", "segments_alive_max",
                            "objects_alive_max", "peak_rss_kb", "frame_ms_p50", "frame_ms_p95", "frame_ms_p99"})
    EXPECT_TRUE(a.contains(field)) << field << "\n" << a.dump(2);
  // Game time stands still while a rewarded video shows, so there may be more frames than that.
  EXPECT_GE(a["frames"].get<int>(), 240 * 60);
  EXPECT_NEAR(a["game_seconds"].get<double>(), 240, 0.02);
  EXPECT_GT(a["wall_seconds"].get<double>(), 0);
  EXPECT_EQ(a["runs"], a["scores"].size());
  EXPECT_GE(a["runs"].get<int>(), 2);
  int best = 0;
  for (const auto& s : a["scores"]) {
    EXPECT_GT(s.get<int>(), 0);
    best = std::max(best, s.get<int>());
  }
  EXPECT_GE(a["best_score"].get<int>(), best);
  EXPECT_GE(a["mission"].get<int>(), 1);
  EXPECT_GE(a["diamonds_balance"].get<int>(), 0);
  EXPECT_GE(a["segments_spawned"].get<int>(), a["segments_alive_max"].get<int>());
  EXPECT_GE(a["segments_alive_max"].get<int>(), 1);
  EXPECT_LE(a["segments_alive_max"].get<int>(), 4) << "segments behind the ball go";
  EXPECT_GT(a["objects_alive_max"].get<int>(), 0);
  EXPECT_GT(a["peak_rss_kb"].get<int>(), 1000);
  EXPECT_GT(a["frame_ms_p50"].get<double>(), 0);
  EXPECT_LE(a["frame_ms_p50"].get<double>(), a["frame_ms_p95"].get<double>());
  EXPECT_LE(a["frame_ms_p95"].get<double>(), a["frame_ms_p99"].get<double>());

  const nlohmann::json b = AutoplayReport(5, 240);
  EXPECT_EQ(b["scores"], a["scores"]);
  EXPECT_EQ(b["best_score"], a["best_score"]);
  EXPECT_EQ(b["segments_spawned"], a["segments_spawned"]);
}

// The per-frame GL figures, on the trivial scene whose work is known: the wall and the cube are
// two materials, so two draw calls a frame, and the one texture is the white one the meshes share.
// Headless, nothing is drawn.
TEST(Report, ADrawnRunCountsItsDrawCallsAndTextureUploadsPerFrame) {
  struct Case {
    const char* mode;
    double drawCalls;
    int uploads;
  };
  for (const Case& c : {Case{"--offscreen", 2, 1}, Case{"--headless", 0, 0}}) {
    SCOPED_TRACE(c.mode);
    wopple::testing::TempDir data;
    int code = 0;
    const std::string out = RunForOutput(std::string(c.mode) + " --scene Floor --seconds 1 --report - --data-dir " +
                                             data.path().string(),
                                         code);
    ASSERT_EQ(code, 0) << out;
    const nlohmann::json r = nlohmann::json::parse(out);
    EXPECT_EQ(r["frames"].get<int>(), 60);
    EXPECT_EQ(r["draw_calls_per_frame"].get<double>(), c.drawCalls);
    EXPECT_EQ(r["draw_calls_per_frame_max"].get<int>(), static_cast<int>(c.drawCalls));
    EXPECT_EQ(r["texture_uploads"].get<int>(), c.uploads);
    EXPECT_EQ(r["texture_uploads_per_frame_max"].get<int>(), c.uploads);
    EXPECT_GE(r["frame_ms_max"].get<double>(), r["frame_ms_p99"].get<double>() * 0.99);
    EXPECT_GT(r["frames_per_second"].get<double>(), 0);
  }
}

// The report's memory figure is the game's own, not its launcher's: a launcher that holds a lot
// of memory and then becomes the game (exec, as a shell or a test runner does) lends it nothing.
TEST(Report, PeakMemoryIsTheGamesOwnEvenWhenALargeProcessLaunchedIt) {
  constexpr size_t kLauncherBytes = size_t{400} << 20;
  wopple::testing::TempDir data;
  auto peakKb = [&](bool fromLargeLauncher) {
    const std::string report = (data / (fromLargeLauncher ? "large.json" : "own.json")).string();
    const std::string dataDir = (data / "store").string();
    const pid_t child = fork();
    if (child == 0) {
      if (fromLargeLauncher) {
        void* held = mmap(nullptr, kLauncherBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (held == MAP_FAILED) _exit(100);
        std::memset(held, 1, kLauncherBytes);  // resident, not just reserved
      }
      const int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, 1);
      dup2(devNull, 2);
      execl(WOPPLE_BINARY, WOPPLE_BINARY, "--headless", "--seconds", "1", "--data-dir", dataDir.c_str(), "--report",
            report.c_str(), static_cast<char*>(nullptr));
      _exit(101);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    return nlohmann::json::parse(std::ifstream(report))["peak_rss_kb"].get<long>();
  };
  const long own = peakKb(false);
  const long launched = peakKb(true);
  const long launcherKb = static_cast<long>(kLauncherBytes >> 10);
  EXPECT_GT(own, 1000);
  EXPECT_LT(launched, launcherKb) << "the launcher's " << launcherKb << " kB are not the game's";
  EXPECT_LT(launched, own + launcherKb / 4) << "about what the game holds on its own: " << own << " kB";
}

TEST(Report, AReportThatCannotBeWrittenIsSaidAndFailsBeforeTheRun) {
  wopple::testing::TempDir data;
  int code = 0;
  const std::string out = RunForOutput("--headless --autoplay --seconds 1 --data-dir " + data.path().string() +
                                           " --report " + (data / "no-such-folder" / "r.json").string(),
                                       code, true);
  EXPECT_EQ(code, 1) << out;
  EXPECT_NE(out.find("the report cannot be written"), std::string::npos) << out;
  EXPECT_EQ(out.find("headless run ended"), std::string::npos) << "nothing ran: " << out;
}

}  // namespace

namespace {

// The time from exec to the first frame shown is the drawn start-up; headless nothing is shown.
TEST(Report, TheFirstFrameShownIsTimedFromTheStartOnlyWhenDrawn) {
  wopple::testing::TempDir data;
  int code = 0;
  const std::string drawn =
      RunForOutput("--offscreen --seconds 0.1 --report - --data-dir " + data.path().string(), code);
  ASSERT_EQ(code, 0) << drawn;
  const double seconds = nlohmann::json::parse(drawn)["first_frame_seconds"].get<double>();
  EXPECT_GT(seconds, 0);
  EXPECT_LT(seconds, 60) << "from this process's own start, not the machine's";
  const std::string headless =
      RunForOutput("--headless --seconds 0.1 --report - --data-dir " + data.path().string(), code);
  ASSERT_EQ(code, 0) << headless;
  EXPECT_TRUE(nlohmann::json::parse(headless)["first_frame_seconds"].is_null());
}

}  // namespace
