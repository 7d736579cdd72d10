#include "platform/audio/RegisterAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthFile.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<AudioSource>{"AudioSource"},
};
}  // namespace

void RegisterAudioComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

void RegisterAudioAssets(const AssetKindRegistrar& registrar) {
  // Recorded sounds, or sounds described by their notes and made when first played.
  registrar(AudioClip::kAssetKind, "sounds", {".wav", ".ogg", ".json"},
            [](const std::filesystem::path& file, std::string& error) {
              return file.extension() == ".json" ? LoadSynthSound(file, error) : LoadSound(file, error);
            });
}

}  // namespace wopple
