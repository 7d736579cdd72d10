#pragma once
#include <memory>

#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"

namespace wopple {

class World;

// The world rows of the main menu's and the settings dialog's skins, in table order: the main
// camera's background, the scene's fog, the warp particles' start colour, the ground material
// and the wall-jump pads' material. The off-white world has black particles and pads, the
// off-black one white ones. Whatever the scene lacks is passed over.
void ApplyWorldLook(World& world, bool light, const Ref<ParticleSystem>& warpBigEffectParticle,
                    const std::shared_ptr<Material>& groundMat, const std::shared_ptr<Material>& wallJumpMat);

}  // namespace wopple
