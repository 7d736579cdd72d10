#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wopple {

// The in-run HUD: score, diamond balance, mission number and mission status line.
class GameHUDPanelController : public Behaviour {
 public:
  static GameHUDPanelController* Instance() { return instance; }

  void Init();
  void UpdateMissionNumber();
  void UpdateMissionStatusMessage(const std::string& message);
  void UpdateGameHUDScore();
  // Adds one picked-up diamond to the balance and shows it.
  void UpdateCollectedDiamonds();
  // The HUD's pause button: the pause panel, if a run is being played.
  void OnPauseButtonClick();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void DeclareFields(FieldList<GameHUDPanelController>& f);

 private:
  friend void ResetClassWideState();  // empties the slot when a scene loads
  static inline GameHUDPanelController* instance = nullptr;
  Ref<Text> scoreText;
  Ref<Text> diamondText;
  Ref<Text> missionNumberText;
  Ref<Text> missionStatusText;
  Ref<Button> pauseButton;  // optional: a HUD without one pauses by key only
};

}  // namespace wopple
