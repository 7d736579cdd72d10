#pragma once
#include <memory>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/engine/Prototype.h"
#include "platform/render/Texture.h"

namespace wopple {

// The world's background in one look: the sky's gradient from the top of the picture down to the
// horizon, where the fog takes the track's far end, and on to the picture's foot.
struct SkyColours {
  Color top{};
  Color horizon{};
  Color bottom{};
  static void DeclareMembers(MemberList<SkyColours>& m) {
    m.Add("top", &SkyColours::top).Required().Add("horizon", &SkyColours::horizon).Required()
        .Add("bottom", &SkyColours::bottom).Required();
  }
};

// One colour theme of the track: the main textures of the two shared track materials, and its
// sky in the light and the dark look.
struct PlatformTheme {
  std::shared_ptr<Texture> lightColor;  // for the track floor material
  std::shared_ptr<Texture> darkColor;   // for the obstacle and side material
  SkyColours lightSky;
  SkyColours darkSky;
};

// The look of one ball outside its own run template: the mesh shown in the two preview scenes,
// the trail texture and the splash and explosion colour while it is chosen.
struct UIBalls {
  const Prototype* ballPref = nullptr;
  std::shared_ptr<Texture> trailTexture;
  Color splashColor{0, 0, 0, 0};
};

}  // namespace wopple
