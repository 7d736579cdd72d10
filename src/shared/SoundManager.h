#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"

namespace wopple {

// The sound switch and the three interface sounds. Every other sound of the game (the run's
// music, diamonds, crashes) belongs to its own object, which asks EnableSound first.
class SoundManager : public Behaviour {
 public:
  static SoundManager* Instance() { return instance; }

  // The switch; a plain field: changing it stores nothing and stops nothing.
  bool EnableSound() const { return enableSound; }
  void EnableSound(bool on) { enableSound = on; }
  // The volumes in percent (0..100), applied to the mixer at once; like the switch, setting one
  // stores nothing.
  int MusicVolume() const { return musicVolume; }
  int EffectsVolume() const { return effectsVolume; }
  void MusicVolume(int percent);
  void EffectsVolume(int percent);

  // The click and the unlock share the first channel, so either cuts the other off; the
  // mission-complete sound has the second channel to itself and plays over them.
  void PlayButtonClickSound();
  void PlayBallUnlockSound();
  void PlayMissionCompleteSound();

  void Awake() override;
  void OnDestroy() override;

  static void DeclareFields(FieldList<SoundManager>& f) {
    // Without its channels and clips the interface is silent: content must give them all.
    f.Add("gameSoundAS1", &SoundManager::gameSoundAS1)
        .Add("gameSoundAS2", &SoundManager::gameSoundAS2)
        .Add("buttonClickClip", &SoundManager::buttonClickClip)
        .Add("ballUnlockClip", &SoundManager::ballUnlockClip)
        .Add("missionCompleteClip", &SoundManager::missionCompleteClip)
        .AllRequired();
    // The clip that is music (the run's tune): it follows the music volume, every other sound
    // the effects volume.
    f.Add("musicClip", &SoundManager::musicClip);
  }

 private:
  void PlayOn(const Ref<AudioSource>& channel, const std::shared_ptr<AudioClip>& clip);
  void ApplyVolumes();

  friend void ResetClassWideState();  // empties the slot when a scene loads
  static inline SoundManager* instance = nullptr;
  bool enableSound = true;
  int musicVolume = 100;
  int effectsVolume = 100;
  std::shared_ptr<AudioClip> musicClip;
  Ref<AudioSource> gameSoundAS1;
  Ref<AudioSource> gameSoundAS2;
  std::shared_ptr<AudioClip> buttonClickClip;
  std::shared_ptr<AudioClip> ballUnlockClip;
  std::shared_ptr<AudioClip> missionCompleteClip;
};

}  // namespace wopple
