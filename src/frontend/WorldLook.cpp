/*
 * Paints the world in two opposed colours chosen by one flag. Background, fog and ground take the
 * same world colour, so distant ground fades into the sky without an edge; changing one alone
 * would show it. Particles and pads take the contrast, which keeps them visible against that.
 */
#include "frontend/WorldLook.h"

#include "shared/GameConstants.h"
#include "frontend/SkinSteps.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace wopple {

void ApplyWorldLook(World& world, bool light, const Ref<ParticleSystem>& warpBigEffectParticle,
                    const std::shared_ptr<Material>& groundMat, const std::shared_ptr<Material>& wallJumpMat) {
  const Color& worldColour = light ? GameConstants::WHITE_COLOR : GameConstants::BLACK_COLOR;
  const Color& contrast = light ? kSkinBlack : kSkinWhite;
  if (Camera* camera = Camera::Main(world)) camera->backgroundColor = worldColour;
  if (RenderSettings* settings = RenderSettings::Find(world)) settings->fogColor = worldColour;
  if (ParticleSystem* warp = warpBigEffectParticle.Get()) warp->startColor = contrast;
  // Materials are shared: every ground piece and every pad of the track changes with them.
  if (groundMat) groundMat->color = worldColour;
  if (wallJumpMat) wallJumpMat->color = contrast;
}

}  // namespace wopple
