/*
 * Writes the run's numbers and the mission lines into the HUD's texts. Nothing is polled here:
 * other code reaches the HUD through the static slot that Awake fills and calls an Update method,
 * which reads the current value from the GameManager or the MissionManager, or takes the finished
 * status line as its argument. Without the manager a text keeps what it showed. The pause button
 * goes the other way, out to the main camera as a screen message.
 */
#include "shared/GameHUDPanelController.h"

#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/ScreenMessage.h"
#include "shared/Saturating.h"
#include "shared/MissionManager.h"
#include "shared/PanelWiring.h"

namespace wopple {

void GameHUDPanelController::DeclareFields(FieldList<GameHUDPanelController>& f) {
  f.Add("scoreText", &GameHUDPanelController::scoreText)
      .Add("diamondText", &GameHUDPanelController::diamondText)
      .Add("missionNumberText", &GameHUDPanelController::missionNumberText)
      .Add("missionStatusText", &GameHUDPanelController::missionStatusText)
      .Add("pauseButton", &GameHUDPanelController::pauseButton);
}

void GameHUDPanelController::Awake() {
  instance = this;
  if (pauseButton) pauseButton->onClick = [this] { OnPauseButtonClick(); };
}

void GameHUDPanelController::OnPauseButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), GameConstants::ACTIVATE_PAUSE_PANEL, true);
}

void GameHUDPanelController::OnEnable() { Init(); }

void GameHUDPanelController::OnDestroy() {
  // If a newer HUD has already taken the slot in its own Awake, this one's end must not empty it.
  if (instance == this) instance = nullptr;
}

// The score and status lines keep what they last showed: their writers call when they change.
void GameHUDPanelController::Init() {
  if (const GameManager* game = GameManager::Instance()) Show(diamondText, std::to_string(game->CollectedDiamonds()));
  UpdateMissionNumber();
}

void GameHUDPanelController::UpdateMissionNumber() {
  if (const MissionManager* missions = MissionManager::Instance())
    Show(missionNumberText, "Mission - " + std::to_string(missions->CurrentMissionNumber()));
}

void GameHUDPanelController::UpdateMissionStatusMessage(const std::string& message) { Show(missionStatusText, message); }

void GameHUDPanelController::UpdateGameHUDScore() {
  if (const GameManager* game = GameManager::Instance()) Show(scoreText, std::to_string(game->Score()));
}

void GameHUDPanelController::UpdateCollectedDiamonds() {
  GameManager* game = GameManager::Instance();
  if (!game) return;
  // Memory only: the results panel stores the balance when it opens.
  game->CollectedDiamonds(SaturatingAdd(game->CollectedDiamonds(), 1));
  // Read back after the write, so the text shows the capped balance: at INT_MAX one more diamond
  // leaves the number as it was.
  Show(diamondText, std::to_string(game->CollectedDiamonds()));
}

}  // namespace wopple
