#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace wopple {

class World;

// Scene-wide look: ambient light and linear fog (full fog colour at fogEndDistance from the camera).
// With `sky` the picture's background is a gradient: skyBottomColor up to a little below the
// horizon (kHaze of the picture's height; the camera should clear to it), fogColor at the horizon,
// skyTopColor at the picture's top; so the far end of the world, fogged, melts into the sky where
// it meets the horizon. Blob shadows fade out and shrink as their
// caster rises, gone shadowFadeHeight above the surface. One per scene; game code changes it at run
// time (the colours follow the theme and the light/dark look).
class RenderSettings : public Component {
 public:
  static constexpr float kHaze = 0.125f;
  RenderSettings() { ListAs<RenderSettings>(); }
  Color ambientLight{0.4f, 0.4f, 0.45f, 1};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogStartDistance = 0;
  float fogEndDistance = 300;
  bool sky = false;
  Color skyTopColor{0.5f, 0.5f, 0.5f, 1};
  Color skyBottomColor{0.5f, 0.5f, 0.5f, 1};
  float shadowFadeHeight = 10;

  static void DeclareFields(FieldList<RenderSettings>& f) {
    f.Add("ambientLight", &RenderSettings::ambientLight)
        .Add("fog", &RenderSettings::fog)
        .Add("fogColor", &RenderSettings::fogColor)
        .Add("fogStartDistance", &RenderSettings::fogStartDistance)
        .Add("fogEndDistance", &RenderSettings::fogEndDistance)
        .Add("sky", &RenderSettings::sky)
        .Add("skyTopColor", &RenderSettings::skyTopColor)
        .Add("skyBottomColor", &RenderSettings::skyBottomColor)
        .Add("shadowFadeHeight", &RenderSettings::shadowFadeHeight);
  }

  // The first active RenderSettings of the world, or nullptr (defaults apply: no fog).
  static RenderSettings* Find(const World& world);
  // How much of the fog colour a point this deep along the camera's view takes, 0..1.
  float FogAmount(float distance) const;
  // The sky's colour at a height up the picture (0 its foot, 1 its top) when the horizon is at
  // `horizon` up the picture; the fog colour without a sky.
  Color SkyColor(float height, float horizon) const;
};

}  // namespace wopple
