#pragma once
#include <string>

#include "platform/engine/Math.h"

namespace wopple {

class World;

// Names the obstacle nearest `ball` (the ball's last place before a crash) after the content it
// came from: the template of its segment (or the game-play template, for the start track) and
// the piece of that template it belongs to, without its number: "Segment5/Pillars",
// "GamePlay/Block". "unknown" when no obstacle is near.
std::string CrashCause(const World& world, Vec3 ball);

}  // namespace wopple
