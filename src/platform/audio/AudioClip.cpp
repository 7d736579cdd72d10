#include "platform/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <cstring>

#include "platform/audio/MixerDevice.h"

namespace wopple {

const std::vector<int16_t>& AudioClip::Samples() {
  if (samples.empty() && make) {
    samples = make();
    make = nullptr;  // what it held (the notes) goes with it
  }
  return samples;
}

std::shared_ptr<void> LoadSound(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = "no such file " + file.string();
    return nullptr;
  }
  // SDL_mixer decodes only into an open device's format, so the device is held while decoding.
  if (!detail::AcquireMixer(/*silentIsEnough=*/true)) {
    error = "no sound output to decode with";
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip;
  if (Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str())) {
    clip = std::make_shared<AudioClip>();
    clip->name = file.stem().string();
    clip->samples.resize(chunk->alen / sizeof(int16_t));
    std::memcpy(clip->samples.data(), chunk->abuf, clip->samples.size() * sizeof(int16_t));
    Mix_FreeChunk(chunk);
  } else {
    error = std::string("not a readable sound: ") + Mix_GetError();
  }
  detail::ReleaseMixer();
  return clip;
}

}  // namespace wopple
