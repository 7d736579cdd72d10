/*
 * Credits the pending diamond reward as the dialog is enabled: Init shows the amount, adds it to
 * GameManager's balance, saves the sum and has both panels refresh. The button merely sends the
 * closing message.
 */
#include "panels/DiamondsRewardDialogController.h"

#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/Saturating.h"
#include "shared/ScreenMessage.h"
#include "panels/GameOverPanelController.h"
#include "panels/MainMenuPanelController.h"
#include "shared/PanelWiring.h"
#include "platform/engine/World.h"

namespace wopple {

using C = GameConstants;

namespace {
const std::array<PanelButton<DiamondsRewardDialogController>, 1> kButtons{{
    {"Box/GotItButton", &DiamondsRewardDialogController::OnGotItButtonClick},
}};
}  // namespace

void DiamondsRewardDialogController::DeclareFields(FieldList<DiamondsRewardDialogController>& f) {
  f.Add("diamondsRewardText", &DiamondsRewardDialogController::diamondsRewardText)
      .Add("gameOverPanelController", &DiamondsRewardDialogController::gameOverPanelController)
      .Add("mainMenuPanelController", &DiamondsRewardDialogController::mainMenuPanelController)
      .Needs<GameManager>();
  DeclareButtons(f, kButtons);
}

void DiamondsRewardDialogController::Awake() {
  BindButtons(*this, kButtons);
}

// Runs through OnEnable, so each opening pays. GameManager must hold the reward beforehand; the
// results panel sets it just before sending the opening message.
void DiamondsRewardDialogController::Init() {
  GameManager& game = *GameManager::Instance();
  Show(diamondsRewardText, "You earned " + std::to_string(game.DiamondsReward()) + " Diamonds");
  // Saturates, so a huge balance cannot overflow into a negative one.
  game.CollectedDiamonds(SaturatingAdd(game.CollectedDiamonds(), game.DiamondsReward()));
  // Has to precede the refreshes: the results panel copies the stored balance back into
  // GameManager, so a late save would lose the reward.
  DataStorage::StoreCollectedDiamonds(game.CollectedDiamonds());
  // Both balance lines reload from the store, each with its notice badge.
  if (gameOverPanelController) gameOverPanelController->UpdateCollectedDiamonds();
  if (mainMenuPanelController) mainMenuPanelController->UpdateCollectedDiamonds();
}

void DiamondsRewardDialogController::OnGotItButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_DIAMONDS_REWARD_DIALOG, false);
}

}  // namespace wopple
