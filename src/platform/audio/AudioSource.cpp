/*
 * Tracks one sound started by a component, on a mixer channel or, where none was given, by the
 * game clock. Play clears the earlier sound, then records clip and start time before asking for a
 * channel. isPlaying chooses between channel and clock by channel_ alone.
 */
#include "platform/audio/AudioSource.h"

#include <spdlog/spdlog.h>

#include "platform/audio/Audio.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace wopple {

namespace {
Audio* LiveAudio(const Component& c) {
  Audio* a = c.world().GetService<Audio>();
  return a && a->Open() ? a : nullptr;
}
}  // namespace

void AudioSource::Play() {
  if (!clip) return;
  if (!isActiveAndEnabled()) {
    spdlog::warn("'{}': a disabled or inactive sound source cannot play", gameObject().name());
    return;
  }
  Stop();
  playing_ = true;
  startedAt_ = world().time().time;
  playingClip_ = clip;
  // When Play on the service returns -1, channel_ stays negative and isPlaying goes by game time,
  // just as it does without a service.
  if (Audio* a = LiveAudio(*this)) channel_ = a->Play(clip, volume, loop, playId_);
}

void AudioSource::Stop() {
  if (channel_ >= 0)
    if (Audio* a = LiveAudio(*this)) a->Stop(channel_, playId_);
  channel_ = -1;
  playId_ = 0;
  playing_ = false;
  playingClip_.reset();
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (channel_ >= 0) {
    const Audio* a = LiveAudio(*this);
    return a && a->IsPlaying(channel_, playId_);
  }
  // No sound output: the clip plays in game time.
  return loop || world().time().time - startedAt_ < playingClip_->length();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  uint64_t id = 0;
  // The id is dropped, so Stop cannot cut this sound off.
  if (Audio* a = LiveAudio(*this)) a->Play(oneShot, volume * volumeScale, false, id);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace wopple
