/*
 * Pairs component types with their content names in a compile-time tuple and hands the whole table
 * to the registry in one call.
 */
#include "platform/render/RegisterRender.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<Camera>{"Camera"},
    ComponentName<MeshRenderer>{"MeshRenderer"},
    ComponentName<Light>{"Light"},
    ComponentName<RenderSettings>{"RenderSettings"},
    ComponentName<ParticleSystem>{"ParticleSystem"},
    ComponentName<TrailRenderer>{"TrailRenderer"},
    ComponentName<TextMesh>{"TextMesh"},
};
}  // namespace

// A new drawing component needs its header and an entry in kComponents. The entries are of
// different types, which a tuple can hold and an array can't.
void RegisterRenderComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

}  // namespace wopple
