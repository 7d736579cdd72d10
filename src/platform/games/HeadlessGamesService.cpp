/*
 * Answers sign-ins and reports from plain flags and records the calls that took effect. Success is
 * decided when the call is made, while the answer goes through the base class queue to the next
 * BeginFrame.
 */
#include "platform/games/HeadlessGamesService.h"

#include "platform/engine/World.h"

namespace wopple {

HeadlessGamesService* HeadlessGamesService::Of(const World& world) {
  return dynamic_cast<HeadlessGamesService*>(GamesService::Instance(world));
}

void HeadlessGamesService::Authenticate(Completion done) {
  ++signInRequests_;
  const bool success = activated_ && acceptSignIn;
  // The answer, like the player's on a phone, comes later; the flag changes with it.
  Complete(
      [this, done = std::move(done)](bool ok) {
        // This wrapper is queued even when `done` is empty, so the sign-in still takes effect. A
        // refusal leaves an earlier sign-in standing.
        if (ok) signedIn_ = true;
        if (done) done(ok);
      },
      success);
}

void HeadlessGamesService::ReportScore(int64_t score, const std::string& leaderboardId, Completion done) {
  // A report made before the sign-in's answer has run fails.
  const bool success = IsAuthenticated() && reportsSucceed && !leaderboardId.empty();
  if (success) calls_.push_back("ReportScore " + leaderboardId + " " + std::to_string(score));
  Complete(std::move(done), success);
}

void HeadlessGamesService::ShowLeaderboardUI(const std::string& leaderboardId) {
  if (activated_) calls_.push_back("ShowLeaderboardUI " + leaderboardId);
}

void HeadlessGamesService::ShowAchievementsUI() {
  if (activated_) calls_.push_back("ShowAchievementsUI");
}

}  // namespace wopple
