#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "services/ScreenshotShare.h"
#include "platform/ui/Text.h"

namespace wopple {

// The first panel after the splash: the balance and the best score over the rolling preview
// ball. A tap anywhere that is not on the interface starts a run. Opening it loads the stored
// progress the rest of the game reads from memory: balance, look and mission number.
class MainMenuPanelController : public Behaviour {
 public:
  // The balance over which the notice badge shows.
  static constexpr int BADGE_BALANCE = 100;
  // Game seconds between the tap and the run: the flash covers the switch.
  static constexpr float LOAD_GAME_PLAY_DELAY = 0.5f;

  void Init();
  void UpdateCollectedDiamonds();
  bool IsPointerOverUIObject() const;
  void OnPlayButtonClick();
  Routine LoadGamePlay();
  void OnDailyButtonClick();
  void OnCodeButtonClick();
  void OnBallsButtonClick();
  void OnSettingsButtonClick();
  void OnStatsButtonClick();
  void OnLeaderboardButtonClick();
  void OnRateGameButtonClick();
  void OnShareButtonClick();
  // The shared screenshot routine: the screen as drawn at the end of this frame.
  Routine TakeSSAndShare() { return wopple::TakeSSAndShare(world()); }

  void Awake() override;
  void OnEnable() override { Init(); }
  void Update() override;

  static void DeclareFields(FieldList<MainMenuPanelController>& f);

 private:
  Ref<Text> diamondsText;
  Ref<Text> bestScoreText;
  ObjectRef flagImageObj;    // the full-screen flash; it also catches taps while the run loads
  ObjectRef exclamationObj;  // the notice badge, shown while the balance is over 100
};

}  // namespace wopple
