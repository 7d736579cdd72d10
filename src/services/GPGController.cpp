/*
 * Connects the scene to the world's games service for scores, leaderboard and achievements. Awake
 * publishes the controller in a static slot and Start activates the service. The service is looked
 * up again on each use and may be null, in which case the calls do nothing. Posting a score needs
 * a signed-in player, while ShowLeaderboard signs the player in first and finishes in a callback.
 */
#include "services/GPGController.h"

#include <spdlog/spdlog.h>

#include "shared/DataStorage.h"
#include "platform/engine/World.h"
#include "platform/games/GamesService.h"
#include "services/GPGSIds.h"

namespace wopple {

void GPGController::Awake() { instance = this; }

void GPGController::OnDestroy() {
  // Another controller may have taken the slot in its own Awake by now; clearing it regardless
  // would lose that one.
  if (instance == this) instance = nullptr;
}

GamesService* GPGController::Games() const { return GamesService::Instance(world()); }

// No sign-in here: the player is asked only when opening the leaderboard.
void GPGController::Start() {
  GamesService* games = Games();
  if (!games) {
    spdlog::warn("GPGController: no games service; the leaderboard is not available");
    return;
  }
  games->SetDebugLogging(true);
  games->Activate();
}

void GPGController::PostBestScoreOnLeaderBoard() {
  GamesService* games = Games();
  if (!games || !games->IsAuthenticated()) return;
  const int best = DataStorage::RetrieveBestScore();
  games->ReportScore(static_cast<int64_t>(best), GPGSIds::leaderboard_score, [](bool success) {
    if (success) spdlog::info("High Socore Posted");
  });
}

void GPGController::ShowLeaderboard() {
  GamesService* games = Games();
  if (!games) return;
  if (games->IsAuthenticated()) {
    games->ShowLeaderboardUI(GPGSIds::leaderboard_score);
    return;
  }
  // The answer comes on a later frame: by then this controller may be gone with its scene.
  games->Authenticate([self = Ref<GPGController>(this)](bool success) {
    if (!success) {
      spdlog::info("Login Failed....");
      return;
    }
    spdlog::info("Login Success....");
    GPGController* controller = self.Get();
    if (!controller || controller->gameObject().IsDestroying()) return;
    // Posting is skipped while signed out, so a best score reached before this sign-in is sent
    // now, ahead of opening the leaderboard.
    controller->PostBestScoreOnLeaderBoard();
    if (GamesService* games = controller->Games()) games->ShowLeaderboardUI(GPGSIds::leaderboard_score);
  });
}

void GPGController::ShowGameAchievements() {
  if (GamesService* games = Games()) games->ShowAchievementsUI();
}

}  // namespace wopple
