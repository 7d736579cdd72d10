#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace wopple {

class GameOverPanelController;
class MainMenuPanelController;

// Pays the diamonds a rewarded video earned on the results panel. Opening it pays and stores;
// its one button only closes it.
class DiamondsRewardDialogController : public Behaviour {
 public:
  void Init();
  void OnGotItButtonClick();

  void Awake() override;
  void OnEnable() override { Init(); }

  static void DeclareFields(FieldList<DiamondsRewardDialogController>& f);

 private:
  Ref<Text> diamondsRewardText;
  Ref<GameOverPanelController> gameOverPanelController;
  Ref<MainMenuPanelController> mainMenuPanelController;
};

}  // namespace wopple
