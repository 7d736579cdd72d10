/*
 * Plays clips on SDL_mixer channels, opening the device on the first Play if the constructor
 * didn't. Channels get reused, so a sound is known by its channel together with a play id. Arrays
 * indexed by channel hold the last play id, the sound's own volume and its group; the mixer gets
 * that volume times the master and group volumes. Chunks are cached per clip until EndFrame finds
 * them unused.
 */
#include "platform/audio/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "platform/audio/MixerDevice.h"

namespace wopple {

namespace {
constexpr int kStartChannels = 16;
// Clamps to 0..1, scales to the mixer's 0..128 and rounds to nearest: 0.7 gives 89.6, plus 0.5,
// cut to 90.
int MixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

Audio::Audio(bool openNow) {
  if (openNow) Open();
}

bool Audio::Open() {
  // Opening is tried once: after a failure, later calls return false at once and Play keeps
  // returning -1.
  if (tried_) return open_;
  tried_ = true;
  open_ = detail::AcquireMixer();
  if (!open_) return false;
  const int n = Mix_AllocateChannels(kStartChannels);
  channelPlay_.assign(static_cast<size_t>(n), 0);
  channelVolume_.assign(static_cast<size_t>(n), 1.0f);
  channelGroup_.assign(static_cast<size_t>(n), SoundGroup::Effects);
  return true;
}

Audio::~Audio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [key, cached] : chunks_) Mix_FreeChunk(cached.chunk);
  detail::ReleaseMixer();
}

const char* Audio::driver() const { return open_ ? detail::MixerDriver() : ""; }

void Audio::SetMasterVolume(float volume) {
  masterVolume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void Audio::SetGroupVolume(SoundGroup group, float volume) {
  groupVolume_[static_cast<size_t>(group)] = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

// Play reads the group when a sound starts, so marking a clip that is already sounding changes
// only its later plays.
void Audio::MarkAsMusic(const std::shared_ptr<AudioClip>& clip) {
  if (clip && GroupOf(clip.get()) != SoundGroup::Music) music_.push_back(clip);
}

SoundGroup Audio::GroupOf(const AudioClip* clip) const {
  // The expired check keeps a null clip from matching a dead entry, whose lock is null too.
  for (const auto& m : music_)
    if (!m.expired() && m.lock().get() == clip) return SoundGroup::Music;
  return SoundGroup::Effects;
}

int Audio::ChannelMixVolume(int channel) const {
  if (!open_ || channel < 0 || static_cast<size_t>(channel) >= channelPlay_.size()) return -1;
  return Mix_Volume(channel, -1);
}

void Audio::ApplyVolumes() {
  if (!open_) return;
  for (size_t ch = 0; ch < channelPlay_.size(); ++ch)
    if (channelPlay_[ch])
      Mix_Volume(static_cast<int>(ch),
                 MixVolume(channelVolume_[ch] * masterVolume_ * groupVolume(channelGroup_[ch])));
}

Mix_Chunk* Audio::ChunkOf(const std::shared_ptr<AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  // The chunk plays straight from the clip's samples, which are already in the device format.
  clip->Samples();
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->samples.data()),
                                       static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
  // The map is keyed by address, so the entry holds the clip as well: that keeps the samples alive
  // and stops a new clip from taking the same address.
  if (chunk) chunks_[clip.get()] = Cached{clip, chunk};
  return chunk;
}

int Audio::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, uint64_t& playId) {
  playId = 0;
  if (!Open() || !clip || clip->Samples().empty()) return -1;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) return -1;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0) {  // every channel busy: make more
    // Doubling leaves the running sounds in place: 16 channels become 32, and the new entries
    // start with id 0, which means no play.
    const int n = Mix_AllocateChannels(static_cast<int>(channelPlay_.size()) * 2);
    channelPlay_.resize(static_cast<size_t>(n), 0);
    channelVolume_.resize(static_cast<size_t>(n), 1.0f);
    channelGroup_.resize(static_cast<size_t>(n), SoundGroup::Effects);
    ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return -1;
  }
  const auto c = static_cast<size_t>(ch);
  channelVolume_[c] = std::clamp(volume, 0.0f, 1.0f);
  channelGroup_[c] = GroupOf(clip.get());
  Mix_Volume(ch, MixVolume(channelVolume_[c] * masterVolume_ * groupVolume(channelGroup_[c])));
  // A sound started while its group is held still takes a channel and an id, but waits paused
  // until HoldGroup releases the group.
  if (groupHeld(channelGroup_[c])) Mix_Pause(ch);
  playId = channelPlay_[c] = nextPlayId_++;
  return ch;
}

void Audio::HoldGroup(SoundGroup group, bool held) {
  // Stored before the device check, so a hold set before opening applies to sounds started later.
  groupHeld_[static_cast<size_t>(group)] = held;
  if (!open_) return;
  for (size_t ch = 0; ch < channelPlay_.size(); ++ch)
    if (channelPlay_[ch] && channelGroup_[ch] == group) {
      if (held) Mix_Pause(static_cast<int>(ch));
      else Mix_Resume(static_cast<int>(ch));
    }
}

int Audio::HeldCount() const { return open_ ? Mix_Paused(-1) : 0; }

void Audio::Stop(int channel, uint64_t playId) {
  // A stale handle changes nothing: if the channel has since gone to another play, its id differs.
  if (!IsPlaying(channel, playId)) return;
  Mix_HaltChannel(channel);
  channelPlay_[static_cast<size_t>(channel)] = 0;
}

bool Audio::IsPlaying(int channel, uint64_t playId) const {
  return open_ && playId != 0 && channel >= 0 && static_cast<size_t>(channel) < channelPlay_.size() &&
         channelPlay_[static_cast<size_t>(channel)] == playId && Mix_Playing(channel);
}

int Audio::PlayingCount() const { return open_ ? Mix_Playing(-1) : 0; }

void Audio::EndFrame(World&) {
  // Clips nobody else holds leave the cache once no channel sounds them.
  auto sounding = [this](const Mix_Chunk* chunk) {
    for (size_t ch = 0; ch < channelPlay_.size(); ++ch)
      if (Mix_Playing(static_cast<int>(ch)) && Mix_GetChunk(static_cast<int>(ch)) == chunk) return true;
    return false;
  };
  for (auto it = chunks_.begin(); it != chunks_.end();) {
    // Most clips are still held elsewhere: only the unheld ones need the channels asked.
    if (it->second.clip.use_count() == 1 && !sounding(it->second.chunk)) {
      // Frees only the chunk; the samples belong to the clip, whose last reference goes with the
      // erased entry.
      Mix_FreeChunk(it->second.chunk);
      it = chunks_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace wopple
