#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/render/Texture.h"

namespace wopple {

// How a surface looks: a colour times a main texture, tiled. Materials are shared assets: every
// renderer holding the same Material sees a change at once, wherever it is.
struct Material {
  static constexpr const char* kAssetKind = "material";
  std::string name;
  Color color;                           // multiplies the texture; its alpha makes the surface see-through
  std::shared_ptr<Texture> mainTexture;  // none: the plain colour
  Vec2 tiling{1, 1};
  Vec2 offset{0, 0};
  bool unlit = false;  // ignores the light (glowing pads, effects)
  // A highlight of the light's colour where the surface mirrors the light toward the eye
  // (Blinn-Phong): `specular` its strength (0: none), `shininess` how tight it is. Drawn on round
  // meshes, whose light is worked out per pixel.
  float specular = 0;
  float shininess = 32;
  // How dark the soft shadow this material's meshes drop on the surface below them (0: none, 1:
  // black under them), and whether its meshes are such a surface (the track).
  float shadow = 0;
  bool receivesShadows = false;

  bool transparent() const { return color.a < 0.999f; }
};

// Reads content/materials/<name>.json:
//   {"color": "#RRGGBB" | "#RRGGBBAA" | [r, g, b(, a)], "mainTexture": "<texture name>",
//    "tiling": [x, y], "offset": [x, y], "unlit": false, "specular": 0..1, "shininess": 1..512,
//    "shadow": 0..1, "receivesShadows": false}
// The texture is looked up in the content's textures/ folder, beside materials/, as .png or .svg.
// nullptr with the reason in `error` on any problem.
std::shared_ptr<Material> LoadMaterial(const std::filesystem::path& file, std::string& error);

}  // namespace wopple
