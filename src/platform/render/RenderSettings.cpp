/*
 * Finds the scene's settings and computes fog and sky colours from them, without changing any
 * state.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace wopple {

RenderSettings* RenderSettings::Find(const World& world) {
  return World::FirstInHierarchy(world.Listed<RenderSettings>());
}

float RenderSettings::FogAmount(float distance) const {
  if (!fog) return 0;
  // An empty or reversed range becomes a hard edge, which also avoids dividing by zero.
  if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 1.0f : 0.0f;
  return glm::clamp((distance - fogStartDistance) / (fogEndDistance - fogStartDistance), 0.0f, 1.0f);
}

Color RenderSettings::SkyColor(float height, float horizon) const {
  if (!sky) return fogColor;
  auto mix = [](const Color& a, const Color& b, float t) {
    return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
  };
  // With the horizon at 0.5 the foot is 0.375, so height 0.4375 is halfway from bottom to fog
  // colour.
  const float foot = std::max(horizon - kHaze, 0.0f);
  const float below = glm::clamp((height - foot) / std::max(horizon - foot, 1e-4f), 0.0f, 1.0f);
  const float above = glm::clamp((height - horizon) / std::max(1 - horizon, 1e-4f), 0.0f, 1.0f);
  return mix(mix(skyBottomColor, fogColor, below), skyTopColor, above);
}

}  // namespace wopple
