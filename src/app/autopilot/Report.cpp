/*
 * Turns the figures of a whole run into one JSON object and writes it out as text. BuildReport
 * reads the frame statistics, the world's clock, the autopilot, the stored best score and the
 * game's singletons, with zeros or empty lists where the autopilot or a singleton is absent.
 * CanWriteReport probes a target early and WriteReport does the real write. Both take "-" as
 * standard output and hand the reason for a failure back through `error`.
 */
#include "app/autopilot/Report.h"

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/autopilot/Autopilot.h"
#include "app/autopilot/RunStats.h"
#include "shared/DataStorage.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "platform/engine/World.h"

namespace wopple {

namespace {
// To `places` decimals, written as short as that reads.
double Rounded(double v, int places) {
  // Scales up, rounds to a whole number and scales back: 1.23456 to 3 places goes through 1235 to
  // 1.235.
  const double k = std::pow(10.0, places);
  return std::round(v * k) / k;
}
}  // namespace

// `in.world` and `in.stats` must be set, since they are used unchecked; only the autopilot may be
// null.
nlohmann::json BuildReport(const ReportInputs& in) {
  const std::vector<int> scores = in.autopilot ? in.autopilot->scores() : std::vector<int>{};
  const int stored = DataStorage::RetrieveBestScore();
  // An empty list has no largest element to dereference, so it counts as 0 and the stored best
  // stands.
  const int best = std::max(stored, scores.empty() ? 0 : *std::max_element(scores.begin(), scores.end()));
  const GameManager* game = GameManager::Instance();
  const MissionManager* missions = MissionManager::Instance();
  nlohmann::json r;
  r["frames"] = in.stats->frames();
  r["game_seconds"] = Rounded(in.world->time().time, 3);
  r["wall_seconds"] = Rounded(in.wallSeconds, 3);
  r["runs"] = scores.size();
  r["scores"] = scores;
  r["best_score"] = best;
  r["current_score"] = in.autopilot ? in.autopilot->currentScore() : 0;
  r["falls"] = in.autopilot ? in.autopilot->falls() : 0;
  std::vector<double> runSeconds;
  if (in.autopilot)
    for (const double s : in.autopilot->runSeconds()) runSeconds.push_back(Rounded(s, 2));
  r["run_seconds"] = runSeconds;
  // Made an object up front, so a run without deaths still gives {} under this key.
  r["deaths_by_obstacle"] = nlohmann::json::object();
  if (in.autopilot)
    for (const auto& [cause, count] : in.autopilot->deathsByObstacle()) r["deaths_by_obstacle"][cause] = count;
  r["diamonds_balance"] = game ? game->CollectedDiamonds() : 0;
  r["mission"] = missions ? missions->CurrentMissionNumber() : 0;
  r["segments_spawned"] = in.stats->segmentsSpawned();
  r["segments_alive_max"] = in.stats->segmentsAliveMax();
  r["objects_alive_max"] = in.stats->objectsAliveMax();
  r["peak_rss_kb"] = PeakRssKb();
  r["frame_ms_p50"] = Rounded(in.stats->times().Percentile(0.50), 4);
  r["frame_ms_p95"] = Rounded(in.stats->times().Percentile(0.95), 4);
  r["frame_ms_p99"] = Rounded(in.stats->times().Percentile(0.99), 4);
  // A default-made json value is null, which keeps "no frame shown" apart from a real time.
  r["first_frame_seconds"] = in.firstFrameSeconds < 0 ? nlohmann::json() : nlohmann::json(Rounded(in.firstFrameSeconds, 3));
  r["frame_ms_max"] = Rounded(in.stats->times().longest(), 4);
  // At least 1, so the per-frame averages below never divide by zero.
  const double frames = static_cast<double>(std::max<uint64_t>(in.stats->frames(), 1));
  const double frameSeconds = in.stats->times().totalMilliseconds() / 1000;
  // Divides by the summed frame times, not by wall time: 120 frames taking 480 ms together give
  // 250.
  r["frames_per_second"] = frameSeconds > 0 ? Rounded(static_cast<double>(in.stats->frames()) / frameSeconds, 1) : 0.0;
  r["draw_calls_per_frame"] = Rounded(static_cast<double>(in.stats->drawCalls().total) / frames, 2);
  r["draw_calls_per_frame_max"] = in.stats->drawCalls().mostInAFrame;
  r["texture_uploads"] = in.stats->textureUploads().total;
  r["texture_uploads_per_frame"] = Rounded(static_cast<double>(in.stats->textureUploads().total) / frames, 3);
  r["texture_uploads_per_frame_max"] = in.stats->textureUploads().mostInAFrame;
  r["frame_ms_covers"] = in.drawn ? "logic, physics and drawing" : "logic and physics";
  return r;
}

bool WriteReport(const nlohmann::json& report, const std::string& target, std::string& error) {
  const std::string text = report.dump(2) + "\n";
  if (target == "-") {
    std::cout << text << std::flush;
    return true;
  }
  std::ofstream out(target, std::ios::trunc);
  if (out) out << text;
  // Closing flushes what is still buffered, so a write that fails only then is caught by the test
  // below.
  out.close();
  if (!out) {
    error = target + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

bool CanWriteReport(const std::string& target, std::string& error) {
  if (target == "-") return true;
  // Append mode creates a missing file but keeps the contents of an existing one, so the probe
  // does not wipe an earlier report.
  std::ofstream out(target, std::ios::app);
  if (!out) {
    error = target + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace wopple
