#include "track/Diamond.h"

#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "panels/GameHUDPanelController.h"
#include "panels/MissionManager.h"
#include "panels/SoundManager.h"
#include "platform/engine/NamedTween.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"

namespace wopple {

namespace {
bool IsDiamondMission(int m) { return m == 2 || m == 5 || m == 9 || m == 13 || m == 18 || m == 22 || m == 26; }
}  // namespace

void Diamond::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::TAG_PLAYER)) return;
  const SoundManager* sound = SoundManager::Instance();
  if (sound && sound->EnableSound() && diamondAS) diamondAS->Play();
  world().Destroy(gameObject(), 0.4f);
  const MissionManager* missions = MissionManager::Instance();
  if (missions && IsDiamondMission(missions->CurrentMissionNumber())) {
    GameManager& game = *GameManager::Instance();
    game.CurrentGameDiamonds(game.CurrentGameDiamonds() + 1);
  }
  MoveBy(gameObject(), {{"y", 1.5f}, {"time", 0.25f}});
  if (auto* hud = GameHUDPanelController::Instance()) hud->UpdateCollectedDiamonds();
}

}  // namespace wopple
