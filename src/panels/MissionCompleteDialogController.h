#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace wopple {

class GameOverPanelController;

// Announces the mission just met. Opening it pays the reward, advances the chain and stores
// both at once; its one button only acknowledges and closes.
class MissionCompleteDialogController : public Behaviour {
 public:
  void Init();
  void OnGotItButtonClick();

  void Awake() override;
  void OnEnable() override { Init(); }

  static void DeclareFields(FieldList<MissionCompleteDialogController>& f);

 private:
  Ref<Text> missionNumberText;
  Ref<Text> missionRewardText;
  Ref<GameOverPanelController> gameOverPanelController;
};

}  // namespace wopple
