#include "app/ClassWideState.h"

#include "balls/ThemeManager.h"
#include "core/GameController.h"
#include "core/ScreenController.h"
#include "services/AdMobAdsController.h"
#include "services/GPGController.h"
#include "shared/GameHUDPanelController.h"
#include "shared/GameManager.h"
#include "shared/MissionManager.h"
#include "shared/SoundManager.h"
#include "stats/RunTally.h"

namespace wopple {

// The one list of the game's class-wide state. A new piece goes here, with why it exists.
void ResetClassWideState() {
  // The managers' slots: behaviours reach the one manager of the scene through Instance(). Each
  // is set in Awake and emptied in OnDestroy; emptied here too, so no handle outlives its scene.
  GameManager::instance = nullptr;             // the run's numbers and the player's balance
  GameController::instance = nullptr;          // the run being played, while one exists
  MissionManager::instance = nullptr;          // the current mission and its counters
  SoundManager::instance = nullptr;            // the sound switch and the interface sounds
  GameHUDPanelController::instance = nullptr;  // the score and mission lines during a run
  ThemeManager::instance = nullptr;            // the track's theme and the chosen ball's looks
  AdMobAdsController::instance = nullptr;      // the rewarded video the continue dialog offers
  GPGController::instance = nullptr;           // the games service's sign-in and leaderboard

  // A run is in progress: the ball, the warp particles and the rival balls move only while set.
  GameController::isGameRunning = false;
  // The mission tracker evaluates only once a run has started in the scene.
  MissionManager::startMissionCalculation = false;
  // The screen the back key acts on; a scene starts on the main menu's.
  ScreenController::sceneType = ScreenController::SceneType::MAIN_MENU_PANEL;
  // The run the stats are counting, from its ball's first roll to its record.
  RunTally::Reset();

  // Kept on purpose, set once at boot and the same for every scene:
  //   AdMobAdsController::configuration: the advertising ids from config/ads.json
  //     (AddRewardedVideoAds);
  //   GPGSIds::leaderboard_score: the leaderboard id from config/games.json (LoadGPGSIds);
  //   GameLinks' current table: the link addresses from config/links.json (AddPlatformServices);
  //   Stats' installed book: installed by the runtime with the store, removed when it ends;
  //   SealedPrefs' installed store: installed by the runtime with the store, removed when the
  //     runtime ends;
  //   ComponentRegistry::Instance(): the names content uses for every component, registered by
  //     RegisterEverything before content is read; it describes the program, not a scene.
}

}  // namespace wopple
