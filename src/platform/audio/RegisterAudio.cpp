#include "platform/audio/RegisterAudio.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"

namespace wopple {

void RegisterAudioComponents(ComponentRegistry& registry) { registry.Register<AudioSource>("AudioSource"); }

void RegisterAudioAssets(const AssetKindRegistrar& registrar) {
  registrar(AudioClip::kAssetKind, "sounds", {".wav", ".ogg"}, LoadSound);
}

}  // namespace wopple
