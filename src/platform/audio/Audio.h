#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/EngineService.h"

struct Mix_Chunk;

namespace wopple {

class AudioSource;

// Sounds are music or effects, each with a volume of its own the player sets.
enum class SoundGroup { Effects, Music };

// Sound output through SDL_mixer. On creation (or, with `openNow` false, when first asked to
// play or told to Open) it opens the audio device; when there is none it falls back to SDL's
// dummy driver, so playing works silently. If even that fails, available() is false and sources
// keep time as if there were no service. A window opens it after its first frame: the device can
// take a tenth of a second to answer, and the splash needs no sound. The audio subsystem of SDL belongs
// to this service (the window initialises video only), and SDL_Quit comes after the world is gone.
class Audio : public EngineService {
 public:
  explicit Audio(bool openNow = true);
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool available() const { return open_; }
  // Opens the device if that was not tried yet; whether it is open.
  bool Open();
  // The SDL audio driver in use ("pulseaudio", "alsa", "dummy"), or "" when not available.
  const char* driver() const;

  // Scales every sound, 0..1.
  void SetMasterVolume(float volume);
  float masterVolume() const { return masterVolume_; }
  // Scales every sound of the group, 0..1, the ones playing too.
  void SetGroupVolume(SoundGroup group, float volume);
  float groupVolume(SoundGroup group) const { return groupVolume_[static_cast<size_t>(group)]; }
  // Holds every sound of the group where it is, the ones started while held too, until let go.
  void HoldGroup(SoundGroup group, bool held);
  bool groupHeld(SoundGroup group) const { return groupHeld_[static_cast<size_t>(group)]; }
  // Channels held now.
  int HeldCount() const;
  // Every play of this clip from now on is music; all others are effects.
  void MarkAsMusic(const std::shared_ptr<AudioClip>& clip);
  SoundGroup GroupOf(const AudioClip* clip) const;
  // The mixer's volume of a channel now, 0..128 (-1 for no such channel).
  int ChannelMixVolume(int channel) const;

  // Starts `clip` on a free channel; returns the channel and fills the play id, or -1.
  int Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop, uint64_t& playId);
  void Stop(int channel, uint64_t playId);
  bool IsPlaying(int channel, uint64_t playId) const;
  // Channels sounding now.
  int PlayingCount() const;
  // Clips cached for playing.
  size_t CachedClips() const { return chunks_.size(); }

  // Drops cached chunks of clips nobody holds any more.
  void EndFrame(World&) override;

 private:
  Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip);
  void ApplyVolumes();
  bool open_ = false;
  bool tried_ = false;
  float masterVolume_ = 1;
  std::array<float, 2> groupVolume_{1, 1};
  std::array<bool, 2> groupHeld_{false, false};
  std::vector<std::weak_ptr<AudioClip>> music_;
  std::vector<SoundGroup> channelGroup_;
  uint64_t nextPlayId_ = 1;
  std::vector<uint64_t> channelPlay_;  // play id owning each channel
  std::vector<float> channelVolume_;
  struct Cached {
    std::shared_ptr<AudioClip> clip;  // keeps the samples the chunk points into alive
    Mix_Chunk* chunk = nullptr;
  };
  std::unordered_map<const AudioClip*, Cached> chunks_;
};

}  // namespace wopple
