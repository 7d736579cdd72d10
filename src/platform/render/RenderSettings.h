#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace wopple {

class World;

// Scene-wide look: ambient light and linear fog (full fog colour at fogEndDistance from the camera).
// One per scene; game code changes it at run time (the fog colour follows the light/dark look).
class RenderSettings : public Component {
 public:
  RenderSettings() { ListAs<RenderSettings>(); }
  Color ambientLight{0.4f, 0.4f, 0.45f, 1};
  bool fog = false;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogStartDistance = 0;
  float fogEndDistance = 300;

  static void DeclareFields(FieldList<RenderSettings>& f) {
    f.Add("ambientLight", &RenderSettings::ambientLight)
        .Add("fog", &RenderSettings::fog)
        .Add("fogColor", &RenderSettings::fogColor)
        .Add("fogStartDistance", &RenderSettings::fogStartDistance)
        .Add("fogEndDistance", &RenderSettings::fogEndDistance);
  }

  // The first active RenderSettings of the world, or nullptr (defaults apply: no fog).
  static RenderSettings* Find(const World& world);
  // How much of the fog colour a point this deep along the camera's view takes, 0..1.
  float FogAmount(float distance) const;
};

}  // namespace wopple
