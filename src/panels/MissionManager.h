#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

namespace wopple {

// The chain of 28 missions: the current number, the counters and flags the rest of the game
// raises for it, and the completion flag. Five times a second it evaluates the current mission
// and writes its status line on the HUD.
class MissionManager : public Behaviour {
 public:
  static MissionManager* Instance() { return instance; }
  // Evaluation is running: set at every run start, never cleared.
  static inline bool startMissionCalculation = false;

  int CurrentMissionNumber() const { return currentMissionNumber; }
  void CurrentMissionNumber(int v) { currentMissionNumber = v; }
  bool IsMissionComplete() const { return isMissionComplete; }
  void IsMissionComplete(bool v) { isMissionComplete = v; }
  bool GotMissionReward() const { return gotMissionReward; }
  void GotMissionReward(bool v) { gotMissionReward = v; }
  bool UseLightModeGame() const { return useLightModeGame; }
  void UseLightModeGame(bool v) { useLightModeGame = v; }
  bool ContinueGame() const { return continueGame; }
  void ContinueGame(bool v) { continueGame = v; }
  bool ShareScorePage() const { return shareScorePage; }
  void ShareScorePage(bool v) { shareScorePage = v; }
  bool FacebookLike() const { return facebookLike; }
  void FacebookLike(bool v) { facebookLike = v; }
  bool UnlockTwitterBall() const { return unlockTwitterBall; }
  void UnlockTwitterBall(bool v) { unlockTwitterBall = v; }
  int UnlockNewBallCounter() const { return unlockNewBallCounter; }
  void UnlockNewBallCounter(int v) { unlockNewBallCounter = v; }

  // The current mission's description, or "All Missions Completed!" past the last one.
  std::string GetCurrentMissionMessage() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  static inline MissionManager* instance = nullptr;
  int currentMissionNumber = 1;
  int unlockNewBallCounter = 0;
  bool isMissionComplete = false;
  bool gotMissionReward = false;
  bool useLightModeGame = false;
  bool continueGame = false;
  bool shareScorePage = false;
  bool facebookLike = false;
  bool unlockTwitterBall = false;
  float elapsedUIUpdateTime = 0;
};

}  // namespace wopple
