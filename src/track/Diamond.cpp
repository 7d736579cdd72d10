/*
 * Turns the player ball's touch into a sound, a hop, a delayed removal and a HUD refresh, which
 * comes after any mission count is stored.
 */
#include "track/Diamond.h"

#include "balls/BallMotion.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/Saturating.h"
#include "shared/GameHUDPanelController.h"
#include "shared/MissionManager.h"
#include "platform/engine/NamedTween.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace wopple {

void Diamond::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) return;
  if (SoundIsOn() && diamondAS) diamondAS->Play();
  // Removal waits 0.4 s, so the 0.25 s hop started below has time to finish.
  world().Destroy(gameObject(), 0.4f);
  const MissionManager* missions = MissionManager::Instance();
  if (missions && missions->IsDiamondMission()) {
    // The count moves only during a diamond mission.
    GameManager& game = *GameManager::Instance();
    game.CurrentGameDiamonds(SaturatingAdd(game.CurrentGameDiamonds(), 1));
  }
  MoveBy(gameObject(), {{"y", 1.5f}, {"time", 0.25f}});
  if (auto* hud = GameHUDPanelController::Instance()) hud->UpdateCollectedDiamonds();
}

}  // namespace wopple
