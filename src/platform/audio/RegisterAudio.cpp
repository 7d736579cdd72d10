#include "platform/audio/RegisterAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/SynthFile.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Register<AudioSource>("AudioSource"); }

void RegisterAudioAssets(const AssetKindRegistrar& registrar) {
  // Recorded sounds, or sounds described by their notes and made at load.
  registrar(AudioClip::kAssetKind, "sounds", {".wav", ".ogg", ".json"},
            [](const std::filesystem::path& file, std::string& error) {
              return file.extension() == ".json" ? LoadSynthSound(file, error) : LoadSound(file, error);
            });
}

}  // namespace wopple
