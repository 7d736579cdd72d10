#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/EngineService.h"

namespace wopple {

class World;

// The games service as the game sees it: the local player's sign-in, score reports to a
// leaderboard, and the service's own leaderboard and achievements screens. An engine service, so
// every completion reaches the game on the main loop (from BeginFrame of a later frame), never
// from inside the call that started it. Until Activate() the service answers nothing: the player
// is signed out and sign-ins and reports fail.
// Add an implementation as this type: world.AddService<GamesService>(...).
class GamesService : public EngineService {
 public:
  using Completion = std::function<void(bool success)>;

  // The world's games service; null when it has none.
  static GamesService* Instance(const World& world);

  // The service's own log lines (requests and answers) go to the log.
  virtual void SetDebugLogging(bool on) = 0;
  // Makes this the game's social platform: the player, sign-in and score calls reach it from now.
  virtual void Activate() = 0;
  // The local player is signed in.
  virtual bool IsAuthenticated() const = 0;
  // Signs the local player in; `done` gets true once signed in, false when it did not happen.
  virtual void Authenticate(Completion done) = 0;
  // Reports a score to a leaderboard for the local player; `done` gets whether it was recorded.
  virtual void ReportScore(int64_t score, const std::string& leaderboardId, Completion done) = 0;
  // Puts the leaderboard's screen up.
  virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
  // Puts the achievements screen up.
  virtual void ShowAchievementsUI() = 0;

  void BeginFrame(World& world) override;

 protected:
  // Hands `done` its answer at the start of the next frame.
  void Complete(Completion done, bool success);
  bool debugLogging() const { return debugLogging_; }
  bool debugLogging_ = false;

 private:
  std::vector<std::function<void()>> queued_;
};

}  // namespace wopple
