#pragma once
#include <vector>

#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/TextMesh.h"

namespace wopple {

// Runs one attempt on the track: lays the endless track one segment at a time, 300 units apart,
// creates the player ball, places the best-score and last-score markers, and after a crash asks
// for the continue dialog or the results panel.
class GameController : public Behaviour {
 public:
  // A run is in progress: the ball, the warp particles and the rival balls move only while set.
  static inline bool isGameRunning = false;
  static GameController* Instance() { return instance; }

  void Init();
  void SpawnPlateform();
  void SpawnPlayerBall();
  void GameOver();
  Routine DisplayGameOver(bool isContinue);

  void Awake() override { instance = this; }
  void Start() override { Init(); }
  // A run that goes while it is being played (left from the pause panel) is over.
  void OnDestroy() override {
    if (instance != this) return;
    instance = nullptr;
    isGameRunning = false;
  }

  const std::vector<const Prototype*>& PlateformPrefs() const { return plateformPrefs; }

  static void DeclareFields(FieldList<GameController>& f) {
    // Six picks in a row must differ and the bonus segment may be barred: fewer than seven could
    // leave nothing to draw.
    f.Add("plateformPrefs", &GameController::plateformPrefs)
        .AtLeast(7)
        .Add("playerBallPref", &GameController::playerBallPref)
        .Exactly(GameConstants::BALL_COUNT)
        .Add("lastScoreWallObj", &GameController::lastScoreWallObj)
        .Add("lastScoreWallText", &GameController::lastScoreWallText)
        .Add("bestScoreWallObj", &GameController::bestScoreWallObj)
        .Add("bestScoreWallText", &GameController::bestScoreWallText)
        .Needs<GameManager>();
  }

  float PosZ() const { return posZ; }
  const std::vector<int>& SelectedTrackIndexList() const { return selectedTrackIndexList; }

 private:
  int ChooseTemplateIndex();
  static void PlaceMarker(GameObject& wall, TextMesh* text, float forward, int shown);

  friend void ResetClassWideState();  // empties the slot when a scene loads
  static inline GameController* instance = nullptr;
  float posZ = 300;
  bool lastScoreWallPlaced = false;
  bool bestScoreWallPlaced = false;
  std::vector<int> selectedTrackIndexList;  // the last random choices, oldest first, at most 5
  float previousAttemptDistance = 0;        // where the attempt before this controller ended
  std::vector<const Prototype*> plateformPrefs;
  std::vector<const Prototype*> playerBallPref;
  ObjectRef lastScoreWallObj;
  Ref<TextMesh> lastScoreWallText;
  ObjectRef bestScoreWallObj;
  Ref<TextMesh> bestScoreWallText;
};

// A distance in score points: divided by 5 and rounded, halves to the even neighbour.
int ScoreOfDistance(float distance);

}  // namespace wopple
