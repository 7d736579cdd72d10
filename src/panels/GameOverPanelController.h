#pragma once
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "services/ScreenshotShare.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// The results panel that ends every lost run that is not continued: score, best score (with a
// crown for a new best), the current mission and the balance. Opening it stores the balance and
// a new best, posts the best to the leaderboard and, when the mission is met, opens the
// mission-complete dialog. Its buttons start the next run, open the ball collection, the
// settings, the leaderboard, the rating link, share the results and earn diamonds by video.
class GameOverPanelController : public Behaviour {
 public:
  static constexpr int BADGE_BALANCE = 100;
  // Game seconds to the mission-complete dialog: after the panel opens, after another check,
  // and from a share in mission 15 to its check.
  static constexpr float DIALOG_DELAY_ON_OPEN = 2.0f;
  static constexpr float DIALOG_DELAY_ON_CHECK = 0.5f;
  static constexpr float SHARE_CHECK_DELAY = 1.0f;
  static constexpr float LOAD_GAME_PLAY_DELAY = 0.5f;
  // The mission box: where it rests, how far it leaves, and its slide out and in.
  static constexpr float MISSION_BOX_Y = 400;
  static constexpr float MISSION_BOX_OFFSCREEN_X = 1200;
  static constexpr float SLIDE_OUT_DELAY = 0.5f, SLIDE_OUT_TIME = 0.5f;
  static constexpr float SLIDE_IN_DELAY = 0.2f, SLIDE_IN_TIME = 0.7f;

  void Init();
  void UpdateGameScore();
  void CheckForMissionCompletion();
  Routine ShowMissionCompleteDialog(float time);
  void UpdateCollectedDiamonds();
  void UpdateMissionContent();
  void LoadNewMission();
  Routine LoadNewGamePlay();
  Routine WaitAndCheckForMissionCompletion();
  void HandleRewardBasedVideoRewarded(RewardBasedVideoAd& sender, const Reward& reward);

  void OnRetryButtonClick();
  // A retry is not refused: no mission met in the run is waiting for its dialog.
  bool RetryAllowed() const;
  void OnShareButtonClick();
  // The shared screenshot routine: the screen as drawn at the end of this frame.
  // The share text carries the run's track code, for a friend to play the same track.
  Routine TakeSSAndShare();
  void OnLeaderboardButtonClick();
  void OnBallsButtonClick();
  void OnSettingsButtonClick();
  void OnRateGameButtonClick();
  void OnEarnDiamondsButtonClick();

  void Awake() override;
  void OnEnable() override { Init(); }
  void OnDisable() override;
  void Update() override;

  static void DeclareFields(FieldList<GameOverPanelController>& f);

 private:
  void ShowBadge(int balance);
  void ShowMission();
  void TakeRetryKey();

  Ref<Text> scoreText;
  Ref<Text> bestScoreText;
  Ref<Text> trackCodeText;
  Ref<Text> missionNumberText;
  Ref<Text> missionDescText;
  Ref<Text> totalDiamondsText;
  ObjectRef flagImageObj;
  Ref<UIRect> missionContainer;
  ObjectRef exclamationObj;
  ObjectRef crownObj;
  int dialogsOnTheirWay = 0;  // delay routines started and not yet at their end
  bool subscribed = false;
  Vec2 retryMiddle{0};  // where the retry button's middle was last frame
  bool retrySeen = false;
};

}  // namespace wopple
