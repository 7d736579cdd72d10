#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wopple {

// A sound held as PCM in the one format the mixer is opened with, so playing it needs no
// conversion: 16-bit signed, stereo interleaved, kSampleRate frames a second.
struct AudioClip {
  static constexpr const char* kAssetKind = "sound";
  static constexpr int kSampleRate = 48000;
  static constexpr int kChannels = 2;

  std::string name;
  std::vector<int16_t> samples;  // kChannels per frame; see Samples()
  // A clip made from notes is only described until it is first played: `make` fills `samples`
  // then, and `madeFrames` gives its length before. A game that plays no sound makes none.
  std::function<std::vector<int16_t>()> make;
  size_t madeFrames = 0;

  size_t frames() const { return samples.empty() && make ? madeFrames : samples.size() / kChannels; }
  // The samples, made on the first call for a described clip.
  const std::vector<int16_t>& Samples();
  // Seconds.
  float length() const { return static_cast<float>(frames()) / kSampleRate; }
};

// The loader of the "sound" kind (content/sounds/*.wav, *.ogg), decoded by SDL_mixer into the
// clip format; it opens the mixer (on the silent dummy driver) for the time of the decoding if
// nothing holds it open.
// Missing, unreadable or malformed files give nullptr and the reason in `error`.
std::shared_ptr<void> LoadSound(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
