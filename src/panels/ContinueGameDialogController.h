#pragma once
#include "platform/ads/RewardBasedVideoAd.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"

namespace wopple {

// The offer to continue a lost run for a rewarded video: a heart that empties in five seconds
// of game time. A reward in time continues the run from the crash segment with its score;
// declining or letting the heart run out opens the results panel.
class ContinueGameDialogController : public Behaviour {
 public:
  static constexpr float HEART_FILL_TIME = 5.0f;
  static constexpr float LOAD_GAME_PLAY_DELAY = 0.5f;

  void Init();
  Routine StartContinueGameCounter();
  void OnNoThanksButtonClick();
  void OnWatchVideoButtonClick();
  void HandleRewardBasedVideoRewarded(RewardBasedVideoAd& sender, const Reward& reward);
  Routine LoadNewGamePlay();

  void Awake() override;
  void OnEnable() override { Init(); }
  void OnDisable() override;

  static void DeclareFields(FieldList<ContinueGameDialogController>& f);

 private:
  void StopCounter();

  RoutineHandle counter;  // the running countdown
  Ref<Image> heartFillImage;
  ObjectRef flashImageObj;
  bool subscribed = false;
};

}  // namespace wopple
