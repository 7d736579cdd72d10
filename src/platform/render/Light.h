#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"

namespace wopple {

// The scene's directional light: it shines along the object's +Z. The first active one counts.
class Light : public Component {
 public:
  Light() { ListAs<Light>(); }
  Color color{1, 0.96f, 0.84f, 1};
  float intensity = 1;

  static void DeclareFields(FieldList<Light>& f) { f.Add("color", &Light::color).Add("intensity", &Light::intensity); }
};

}  // namespace wopple
