#pragma once
#include <cstdint>
#include <filesystem>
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
  std::vector<int16_t> samples;  // kChannels per frame

  size_t frames() const { return samples.size() / kChannels; }
  // Seconds.
  float length() const { return static_cast<float>(frames()) / kSampleRate; }
};

// The loader of the "sound" kind (content/sounds/*.wav, *.ogg), decoded by SDL_mixer into the
// clip format; it opens the mixer (on the silent dummy driver) for the time of the decoding if
// nothing holds it open.
// Missing, unreadable or malformed files give nullptr and the reason in `error`.
std::shared_ptr<void> LoadSound(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
