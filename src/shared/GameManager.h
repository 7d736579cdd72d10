/*
 * Keeps the game state in memory as one component, reached through a static slot. Awake fills the
 * slot and OnDestroy empties it, so callers such as the HUD and the missions fetch the pointer
 * anew and test it for null before using it. Getter and setter share one name and differ by the
 * argument: Score() reads, Score(5) writes.
 */
#pragma once
#include "platform/engine/Behaviour.h"

namespace wopple {

// The one game-state object: this run's score and counters, the values a continuation carries,
// the diamond balance, the selected ball and the look. Plain properties: nothing is checked,
// announced or stored here; whoever changes a value tells the screens and the store.
class GameManager : public Behaviour {
 public:
  static GameManager* Instance() { return instance; }

  // The last object to wake holds the slot, even if an earlier one still lives.
  void Awake() override { instance = this; }
  void OnDestroy() override {
    // The test keeps an old object's end from emptying a slot that its successor has filled.
    if (instance == this) instance = nullptr;
  }

  int Score() const { return score; }
  void Score(int v) { score = v; }
  int CollectedDiamonds() const { return collectedDiamonds; }
  // Stores the sum it is given, so a caller that adds has to cap it first, as the HUD does with
  // SaturatingAdd.
  void CollectedDiamonds(int v) { collectedDiamonds = v; }
  int SpawnedPlatforms() const { return spawnedPlatforms; }
  void SpawnedPlatforms(int v) { spawnedPlatforms = v; }
  float LastTravelDistance() const { return lastTravelDistance; }
  void LastTravelDistance(float v) { lastTravelDistance = v; }
  bool IsLightMode() const { return isLightMode; }
  void IsLightMode(bool v) { isLightMode = v; }
  // The count a diamond mission compares with its target; the balance in CollectedDiamonds plays
  // no part there, so a large balance completes nothing.
  int CurrentGameDiamonds() const { return currentGameDiamonds; }
  void CurrentGameDiamonds(int v) { currentGameDiamonds = v; }
  // The count behind the jumper missions: mission 3 has a target of 5 and is met once this reaches
  // 5.
  int CurrentGameJumpers() const { return currentGameJumpers; }
  void CurrentGameJumpers(int v) { currentGameJumpers = v; }
  bool IsGameContinue() const { return isGameContinue; }
  void IsGameContinue(bool v) { isGameContinue = v; }
  int CurrentPlayerTrackIndex() const { return currentPlayerTrackIndex; }
  void CurrentPlayerTrackIndex(int v) { currentPlayerTrackIndex = v; }
  int LastGameScore() const { return lastGameScore; }
  void LastGameScore(int v) { lastGameScore = v; }
  float LastGameTravelDistance() const { return lastGameTravelDistance; }
  void LastGameTravelDistance(float v) { lastGameTravelDistance = v; }
  int SelectedBallIndex() const { return selectedBallIndex; }
  void SelectedBallIndex(int v) { selectedBallIndex = v; }
  float LastGameBallSpeed() const { return lastGameBallSpeed; }
  void LastGameBallSpeed(float v) { lastGameBallSpeed = v; }
  bool AlreadyGameContinued() const { return alreadyGameContinued; }
  void AlreadyGameContinued(bool v) { alreadyGameContinued = v; }
  int DiamondsReward() const { return diamondsReward; }
  void DiamondsReward(int v) { diamondsReward = v; }

 private:
  friend void ResetClassWideState();  // empties the slot when a scene loads
  static inline GameManager* instance = nullptr;
  int score = 0;
  int collectedDiamonds = 0;
  int spawnedPlatforms = 0;
  float lastTravelDistance = 0;
  bool isLightMode = false;
  int currentGameDiamonds = 0;
  int currentGameJumpers = 0;
  bool isGameContinue = false;
  int currentPlayerTrackIndex = 0;
  int lastGameScore = 0;
  float lastGameTravelDistance = 0;
  int selectedBallIndex = 0;
  float lastGameBallSpeed = 0;
  bool alreadyGameContinued = false;
  int diamondsReward = 0;
};

}  // namespace wopple
