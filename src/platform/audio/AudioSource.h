#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Plays a clip from its object. Through the Audio service when the world has one; without it
// (headless) it keeps time only: isPlaying() is true for the clip's length in game time (for ever
// when looping), so game logic behaves the same. Disabling or destroying it stops it.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;  // 0..1
  bool playOnAwake = false;  // plays each time it becomes enabled and active

  // From the start, cutting off what this source was playing. Without a clip it does nothing.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Plays a clip once over anything else, untracked (isPlaying does not see it).
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  void OnEnable() override;
  void OnDisable() override;

  static void DeclareFields(FieldList<AudioSource>& f) {
    f.Add("clip", &AudioSource::clip);
    f.Add("loop", &AudioSource::loop);
    f.Add("volume", &AudioSource::volume);
    f.Add("playOnAwake", &AudioSource::playOnAwake);
  }

 private:
  friend class Audio;
  bool playing_ = false;      // started and not stopped
  double startedAt_ = 0;      // game time of the start, for keeping time without the service
  int channel_ = -1;          // the mixer channel, with the service
  uint64_t playId_ = 0;       // which play of that channel is ours
  std::shared_ptr<AudioClip> playingClip_;
};

}  // namespace wopple
