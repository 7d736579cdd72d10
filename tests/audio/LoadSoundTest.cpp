/*
 * Writes small sound files into a temporary directory and loads them with LoadSound, which returns
 * either a clip or null with a reason in the error string. The last test needs no files: it
 * registers the sound asset kind and the AudioSource component, and checks that the names on both
 * sides agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/RegisterAudio.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "testing/TempDir.h"

namespace wopple {
namespace {

// A mono 16-bit WAV of a sine wave.
void WriteWav(const std::filesystem::path& file, int rate, float seconds) {
  const auto frames = static_cast<uint32_t>(static_cast<float>(rate) * seconds);
  std::string data;
  for (uint32_t i = 0; i < frames; ++i) {
    // The peak of 10000 stays well inside the 16-bit range.
    const auto s = static_cast<int16_t>(10000 * std::sin(6.2831853f * 440 * static_cast<float>(i) / static_cast<float>(rate)));
    data.append(reinterpret_cast<const char*>(&s), 2);
  }
  // Bytes are copied in host order, which matches WAV's little-endian fields on a little-endian
  // machine.
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(file, std::ios::binary);
  // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of the data
  // header, then the samples. Half a second at 22050 Hz is 11025 frames of 2 bytes, so 36 + 22050
  // = 22086.
  out << "RIFF" << u32(36 + static_cast<uint32_t>(data.size())) << "WAVE"
      << "fmt " << u32(16) << u16(1) << u16(1) << u32(static_cast<uint32_t>(rate)) << u32(static_cast<uint32_t>(rate) * 2)
      << u16(2) << u16(16) << "data" << u32(static_cast<uint32_t>(data.size())) << data;
}

TEST(LoadSoundTest, WavFilesBecomeClipsInTheMixerFormat) {
  testing::TempDir dir;
  WriteWav(dir / "coin.wav", 22050, 0.5f);
  std::string error;
  // LoadSound hands back an untyped pointer; the cast relies on the result being an AudioClip and
  // shares its ownership.
  auto clip = std::static_pointer_cast<AudioClip>(LoadSound(dir / "coin.wav", error));
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->name, "coin");
  EXPECT_NEAR(clip->length(), 0.5f, 0.01f) << "resampled to " << AudioClip::kSampleRate << " Hz, same length";
}

TEST(LoadSoundTest, BadFilesSayWhy) {
  testing::TempDir dir;
  // The temporary stream closes at the end of the statement, so the bytes are on disk before the
  // load. The tags look right but no valid chunk follows.
  std::ofstream(dir / "noise.wav") << "RIFF....WAVEjunk";
  std::filesystem::create_directories(dir / "folder.wav");
  for (const char* name : {"noise.wav", "missing.wav", "folder.wav"}) {
    std::string error;
    EXPECT_EQ(LoadSound(dir / name, error), nullptr) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(LoadSoundTest, RegistersTheSoundKindAndTheSourceFields) {
  std::string kind, folder;
  std::vector<std::string> extensions;
  RegisterAudioAssets([&](std::string k, std::string f, std::vector<std::string> e, auto) {
    kind = k;
    folder = f;
    extensions = e;
  });
  EXPECT_EQ(kind, "sound");
  EXPECT_EQ(folder, "sounds");
  EXPECT_EQ(extensions, (std::vector<std::string>{".wav", ".ogg", ".json"}));

  ComponentRegistry registry;
  RegisterAudioComponents(registry);
  const auto* entry = registry.Find("AudioSource");
  ASSERT_NE(entry, nullptr);
  for (const char* f : {"clip", "loop", "volume", "playOnAwake"}) EXPECT_NE(entry->Field(f), nullptr) << f;
  // Must equal the kind registered above, which ties the clip field to sound assets.
  EXPECT_EQ(entry->Field("clip")->assetKind, "sound");
}

}  // namespace
}  // namespace wopple
