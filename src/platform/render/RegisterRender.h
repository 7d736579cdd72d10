#pragma once

namespace wopple {

class ComponentRegistry;

// Registers the drawing components content can place: Camera, MeshRenderer, Light,
// RenderSettings, ParticleSystem, TrailRenderer, TextMesh.
void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace wopple
