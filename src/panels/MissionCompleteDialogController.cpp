#include "panels/MissionCompleteDialogController.h"

#include <spdlog/spdlog.h>

#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/Saturating.h"
#include "shared/ScreenMessage.h"
#include "stats/Stats.h"
#include "panels/GameOverPanelController.h"
#include "shared/MissionManager.h"
#include "shared/PanelWiring.h"
#include "shared/SoundManager.h"
#include "platform/engine/World.h"

namespace wopple {

using C = GameConstants;

namespace {
const std::array<PanelButton<MissionCompleteDialogController>, 1> kButtons{{
    {"Box/GotItButton", &MissionCompleteDialogController::OnGotItButtonClick},
}};
}  // namespace

void MissionCompleteDialogController::DeclareFields(FieldList<MissionCompleteDialogController>& f) {
  f.Add("missionNumberText", &MissionCompleteDialogController::missionNumberText)
      .Add("missionRewardText", &MissionCompleteDialogController::missionRewardText)
      .Add("gameOverPanelController", &MissionCompleteDialogController::gameOverPanelController)
      .Needs<MissionManager>()
      .Needs<GameManager>();
  DeclareButtons(f, kButtons);
}

void MissionCompleteDialogController::Awake() {
  BindButtons(*this, kButtons);
}

// Everything that matters happens on opening, so closing the dialog any way keeps the reward.
void MissionCompleteDialogController::Init() {
  if (auto* sound = SoundManager::Instance()) sound->PlayMissionCompleteSound();
  MissionManager& missions = *MissionManager::Instance();
  const int n = missions.CurrentMissionNumber();
  Show(missionNumberText, "Mission - " + std::to_string(n));
  // Only a met mission (1 to 28) opens the dialog; anything else is reported and pays nothing.
  if (n < 1 || n > C::MISSION_COUNT) {
    spdlog::error("mission-complete dialog opened for mission {}, which has no reward", n);
    return;
  }
  const int reward = C::MISSION_REWARD_DIAMONDS[static_cast<size_t>(n - 1)];
  Show(missionRewardText, "You earned " + std::to_string(reward) + " Diamonds");
  // The next mission and the reward are stored together, so a reward is never paid twice or lost.
  const DataStorage::Moment paid;
  missions.CurrentMissionNumber(n + 1);
  DataStorage::StoreCurrentMissionNumber(n + 1);
  GameManager& game = *GameManager::Instance();
  game.CollectedDiamonds(SaturatingAdd(game.CollectedDiamonds(), reward));
  DataStorage::StoreCollectedDiamonds(game.CollectedDiamonds());
  Stats::AddMission();
  missions.IsMissionComplete(false);  // the tracker goes on with the next mission
}

void MissionCompleteDialogController::OnGotItButtonClick() {
  PlayButtonClick();
  if (auto* missions = MissionManager::Instance()) missions->GotMissionReward(true);
  if (gameOverPanelController) gameOverPanelController->UpdateMissionContent();
  SendScreenMessage(world(), C::ACTIVATE_MISSION_COMPLETE_DIALOG, false);
}

}  // namespace wopple
