#pragma once
#include <filesystem>
#include <optional>
#include <span>

#include "platform/engine/EngineService.h"
#include "platform/input/Input.h"
#include "replay/Replay.h"

namespace wopple {

class World;

// Records every run as it is played: the start it took (seed, ball, mission, the run's values, the
// time and the input as they stood), then each frame's length and input, until the crash; a
// continuation adds a stretch to the same run. At each crash the run so far is written as the
// last run's replay, and as the best one when it beats the best kept. A run left from the pause
// panel is dropped.
class ReplayRecorder : public EngineService {
 public:
  ReplayRecorder(World& world, std::filesystem::path folder);

  void EndFrame(World& world) override;

  static std::filesystem::path LastFile(const std::filesystem::path& folder) { return folder / "last-run.replay"; }
  static std::filesystem::path BestFile(const std::filesystem::path& folder) { return folder / "best-run.replay"; }
  static std::filesystem::path DailyBestFile(const std::filesystem::path& folder) { return folder / "daily-best.replay"; }

  bool recording() const { return recording_; }
  // The run being recorded, or the last one once it crashed.
  const Replay& run() const { return run_; }

 private:
  void BeforeFrame(const Input& input, std::span<const Input::Event> injected, bool focusLost);
  void StartLeg();
  void Crashed();
  void Keep(const std::filesystem::path& file, bool always);

  World& world_;
  std::filesystem::path folder_;
  // What stood before this frame, for a stretch that starts in it.
  Input::State inputBefore_;
  GameTime timeBefore_;
  GameTime timeNow_;
  ReplayLegStart valuesBefore_;
  int missionBefore_ = 1;
  // This frame's length and input.
  ReplayFrame frame_;
  std::vector<Input::Event> events_;
  Vec2 screenSize_{0};

  uint64_t starts_ = 0;
  bool recording_ = false;
  Replay run_;
  double legStartTime_ = 0;
  double nextPathAt_ = 0;
};

}  // namespace wopple
