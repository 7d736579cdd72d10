/*
 * Plays the game's short sounds and holds the sound switch and the two volumes. Awake loads the
 * stored settings and passes the volumes to the audio service; the volume setters change memory
 * and the service but store nothing. Each play method names a channel and a clip, and PlayOn alone
 * tests the switch, so volumes are applied even while sound is off.
 */
#include "shared/SoundManager.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/engine/World.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"

namespace wopple {

void SoundManager::Awake() {
  instance = this;
  // Read once: afterwards the switch lives in memory and only the settings dialog changes it.
  enableSound = DataStorage::RetrieveEnableSound() == GameConstants::GAME_ON;
  musicVolume = DataStorage::RetrieveMusicVolume();
  effectsVolume = DataStorage::RetrieveEffectsVolume();
  if (Audio* audio = world().GetService<Audio>()) audio->MarkAsMusic(musicClip);
  ApplyVolumes();
}

void SoundManager::MusicVolume(int percent) {
  // A percent out of range moves to the nearer end: -5 becomes 0.
  musicVolume = std::clamp(percent, 0, GameConstants::FULL_VOLUME);
  ApplyVolumes();
}

void SoundManager::EffectsVolume(int percent) {
  effectsVolume = std::clamp(percent, 0, GameConstants::FULL_VOLUME);
  ApplyVolumes();
}

void SoundManager::ApplyVolumes() {
  Audio* audio = world().GetService<Audio>();
  if (!audio) return;
  // A float, because whole-number division would turn every level below full into 0.
  const float full = GameConstants::FULL_VOLUME;
  audio->SetGroupVolume(SoundGroup::Music, static_cast<float>(musicVolume) / full);
  audio->SetGroupVolume(SoundGroup::Effects, static_cast<float>(effectsVolume) / full);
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
// Uses the second channel; the click and unlock sounds share the first, where each replaces the
// other's clip.
void SoundManager::PlayMissionCompleteSound() { PlayOn(gameSoundAS2, missionCompleteClip); }

}  // namespace wopple
