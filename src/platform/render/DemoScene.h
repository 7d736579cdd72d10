#pragma once

namespace wopple {

class World;

// A small scene that shows what the engine draws: lit meshes fading into fog, a particle
// fountain, a trail, a score marker in the world, and an interface panel with an image, a
// half-empty heart, a text and a toggle. Until the game's own scene exists the program opens it.
void BuildDemoScene(World& world);

}  // namespace wopple
