#include "platform/render/RenderSettings.h"

#include "platform/engine/World.h"

namespace wopple {

RenderSettings* RenderSettings::Find(const World& world) {
  return World::FirstInHierarchy(world.Listed<RenderSettings>());
}

float RenderSettings::FogAmount(float distance) const {
  if (!fog) return 0;
  if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 1.0f : 0.0f;
  return glm::clamp((distance - fogStartDistance) / (fogEndDistance - fogStartDistance), 0.0f, 1.0f);
}

}  // namespace wopple
