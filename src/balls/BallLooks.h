#pragma once
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Prototype.h"
#include "platform/render/Texture.h"

namespace wopple {

// One colour theme of the track: the main textures of the two shared track materials.
struct PlatformTheme {
  std::shared_ptr<Texture> lightColor;  // for the track floor material
  std::shared_ptr<Texture> darkColor;   // for the obstacle and side material
};

// The look of one ball outside its own run template: the mesh shown in the two preview scenes,
// the trail texture and the splash and explosion colour while it is chosen.
struct UIBalls {
  const Prototype* ballPref = nullptr;
  std::shared_ptr<Texture> trailTexture;
  Color splashColor{0, 0, 0, 0};
};

}  // namespace wopple
