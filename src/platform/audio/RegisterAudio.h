#pragma once
#include "platform/engine/AssetKinds.h"

namespace wopple {

class ComponentRegistry;

// AudioSource under that name.
void RegisterAudioComponents(ComponentRegistry& registry);
// "sound": content/sounds/*.wav and *.ogg, or *.json notes made into a sound at load.
void RegisterAudioAssets(const AssetKindRegistrar& registrar);

}  // namespace wopple
