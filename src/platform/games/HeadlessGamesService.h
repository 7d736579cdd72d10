#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/games/GamesService.h"

namespace wopple {

// The games service of headless runs and tests: no overlay, no file, the same answers every
// time. A sign-in succeeds while `acceptSignIn` holds, a report while `reportsSucceed` holds
// (and the player is signed in); what it did is kept for tests to read.
class HeadlessGamesService : public GamesService {
 public:
  // The world's games service when it is this twin; null otherwise.
  static HeadlessGamesService* Of(const World& world);

  void SetDebugLogging(bool on) override { debugLogging_ = on; }
  void Activate() override { activated_ = true; }
  bool IsAuthenticated() const override { return activated_ && signedIn_; }
  void Authenticate(Completion done) override;
  void ReportScore(int64_t score, const std::string& leaderboardId, Completion done) override;
  void ShowLeaderboardUI(const std::string& leaderboardId) override;
  void ShowAchievementsUI() override;

  bool acceptSignIn = true;
  bool reportsSucceed = true;
  // Signs the player in or out at once (a player who signed in on an earlier run).
  void SetSignedIn(bool signedIn) { signedIn_ = signedIn; }

  bool activated() const { return activated_; }
  bool debugLoggingOn() const { return debugLogging(); }
  int signInRequests() const { return signInRequests_; }
  // What the service did, in order: "ReportScore <leaderboard id> <score>" for each recorded
  // report, "ShowLeaderboardUI <leaderboard id>" and "ShowAchievementsUI" for each screen put up.
  const std::vector<std::string>& calls() const { return calls_; }

 private:
  bool activated_ = false;
  bool signedIn_ = false;
  int signInRequests_ = 0;
  std::vector<std::string> calls_;
};

}  // namespace wopple
