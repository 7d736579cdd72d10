#include "shared/SoundManager.h"

#include "shared/DataStorage.h"
#include "shared/GameConstants.h"

namespace wopple {

void SoundManager::Awake() {
  instance = this;
  // Read once: afterwards the switch lives in memory and only the settings dialog changes it.
  enableSound = DataStorage::RetrieveEnableSound() == GameConstants::GAME_ON;
}

void SoundManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SoundManager::PlayOn(const Ref<AudioSource>& channel, const std::shared_ptr<AudioClip>& clip) {
  if (!enableSound || !channel) return;
  channel->clip = clip;
  channel->Play();
}

void SoundManager::PlayButtonClickSound() { PlayOn(gameSoundAS1, buttonClickClip); }
void SoundManager::PlayBallUnlockSound() { PlayOn(gameSoundAS1, ballUnlockClip); }
void SoundManager::PlayMissionCompleteSound() { PlayOn(gameSoundAS2, missionCompleteClip); }

}  // namespace wopple
