#include "platform/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/spdlog.h>

#include "platform/audio/AudioClip.h"

namespace wopple::detail {

namespace {

int users = 0;

bool OpenWithCurrentDriver() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No changes allowed: SDL converts to the device, so every chunk is in the clip format.
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, 1024, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

bool OpenSilently() {
  // Overriding, since SDL_AUDIODRIVER in the environment would win over a plain hint; reset
  // afterwards so a later opening tries the real device again.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const bool opened = OpenWithCurrentDriver();
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

}  // namespace

bool AcquireMixer(bool silentIsEnough) {
  if (users > 0) {
    ++users;
    return true;
  }
  if (silentIsEnough || !OpenWithCurrentDriver()) {
    if (!silentIsEnough) spdlog::info("no sound device ({}); playing silently through the dummy driver", SDL_GetError());
    if (!OpenSilently()) {
      spdlog::error("cannot open any sound output, not even the dummy one: {}", SDL_GetError());
      return false;
    }
  }
  users = 1;
  spdlog::debug("sound output open on the '{}' driver", SDL_GetCurrentAudioDriver());
  return true;
}

void ReleaseMixer() {
  if (users == 0 || --users > 0) return;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const char* MixerDriver() {
  const char* d = users > 0 ? SDL_GetCurrentAudioDriver() : nullptr;
  return d ? d : "";
}

}  // namespace wopple::detail
