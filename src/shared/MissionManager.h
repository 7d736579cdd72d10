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
  // Evaluation is running: set at every run start, cleared only when a scene loads.
  static inline bool startMissionCalculation = false;

  // Targets of the chain, by mission number. Mission 24 is a free gift and has none.
  static constexpr int MISSION1_TARGET_SCORE = 100;
  static constexpr int MISSION2_TARGET_DIAMONDS = 5;
  static constexpr int MISSION3_TARGET_JUMPER = 5;
  static constexpr int MISSION4_TARGET_SCORE = 300;
  static constexpr int MISSION5_TARGET_DIAMONDS = 10;
  static constexpr int MISSION6_TARGET_JUMPER = 10;
  static constexpr int MISSION7_UNLOCK_NEW_BALL = 1;
  static constexpr int MISSION8_TARGET_SCORE = 500;
  static constexpr int MISSION9_TARGET_DIAMONDS = 20;
  static constexpr bool MISSION10_USE_LIGHT_MODE = true;
  static constexpr int MISSION11_TARGET_JUMPER = 15;
  static constexpr bool MISSION12_CONTINUE_GAME = true;
  static constexpr int MISSION13_TARGET_DIAMONDS = 25;
  static constexpr int MISSION14_UNLOCK_3NEW_BALL = 3;
  static constexpr bool MISSION15_SHARE_SCORE_PAGE = true;
  static constexpr int MISSION16_TARGET_SCORE = 750;
  static constexpr bool MISSION17_LIKE_US_ON_FACEBOOK = true;
  static constexpr int MISSION18_TARGET_DIAMONDS = 30;
  static constexpr int MISSION19_TARGET_JUMPER = 20;
  static constexpr bool MISSION20_UNLOCK_TWITTER_BALL = true;
  static constexpr int MISSION21_TARGET_SCORE = 1000;
  static constexpr int MISSION22_TARGET_DIAMONDS = 50;
  static constexpr int MISSION23_TARGET_JUMPER = 25;
  static constexpr int MISSION25_TARGET_SCORE = 2000;
  static constexpr int MISSION26_TARGET_DIAMONDS = 100;
  static constexpr int MISSION27_TARGET_JUMPER = 50;
  static constexpr int MISSION28_TARGET_SCORE = 5000;

  // Missions the rest of the game acts on by number: rows of the table that a panel, the ball
  // collection or the run completes or looks for.
  static constexpr int UNLOCK_NEW_BALL_MISSION = 7;      // the collection counts balls unlocked
  static constexpr int USE_LIGHT_MODE_MISSION = 10;      // the settings' look switch
  static constexpr int CONTINUE_GAME_MISSION = 12;       // a continuation is always offered
  static constexpr int UNLOCK_3_NEW_BALLS_MISSION = 14;  // the collection counts balls unlocked
  static constexpr int SHARE_SCORE_PAGE_MISSION = 15;    // the results panel's share
  static constexpr int LIKE_US_ON_FACEBOOK_MISSION = 17; // the settings' like button
  static constexpr int UNLOCK_TWITTER_BALL_MISSION = 20; // the Twitter ball in the collection
  static constexpr int FREE_GIFT_MISSION = 24;           // the results panel watches for it
  // The first missions of 300 and of 500 points: the ball starts at 25 before the first, at 30
  // before the second and at its own speed from then on.
  static constexpr int SCORE_300_MISSION = 4;
  static constexpr int SCORE_500_MISSION = 8;

  // Game seconds that must have gathered (strictly more) before the next evaluation.
  static constexpr float MISSION_UPDATE_INTERVAL = 0.2f;
  static constexpr const char* ALL_MISSIONS_COMPLETED = "All Missions Completed!";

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

  // Whether the current mission counts this run's diamonds, or its jumper pads (read from the
  // mission table, so the diamonds and the ball need no list of their own).
  bool IsDiamondMission() const;
  bool IsJumperMission() const;

  // The current mission's description, or "All Missions Completed!" past the last one.
  std::string GetCurrentMissionMessage() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  struct Mission;
  // The row of the mission table for a number, or null outside 1..28 (all missions done).
  static const Mission* Find(int number);
  std::string StatusLine(const Mission& mission) const;
  bool IsMet(const Mission& mission) const;
  void Evaluate();

  friend void ResetClassWideState();  // empties the slot when a scene loads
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
