#pragma once
#include "platform/engine/Behaviour.h"

namespace wopple {

class GamesService;

// The one behaviour that talks to the games service: it posts the stored best score to the
// leaderboard while the player is signed in, and opens the leaderboard, asking the player to
// sign in first when needed. Sign-in is never forced anywhere else.
class GPGController : public Behaviour {
 public:
  // Null while no controller exists in the scene.
  static GPGController* Instance() { return instance; }

  void PostBestScoreOnLeaderBoard();
  void ShowLeaderboard();
  void ShowGameAchievements();
  // There are no achievements yet.
  void UnlockAchievements() {}

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The world's games service; null when the game runs without one.
  GamesService* Games() const;

  friend void ResetClassWideState();  // empties the slot when a scene loads
  static inline GPGController* instance = nullptr;
};

}  // namespace wopple
