#pragma once
#include <string>

namespace wopple {

class GameObject;

// Where an obstacle sits in the run: the track segment or the game-play object (the run's start
// track) it hangs under, the piece right under that, and the piece one further down on the way
// to the obstacle. Under neither: no owner, and the piece is the obstacle's topmost object.
struct ObstaclePlace {
  const GameObject* owner = nullptr;
  const GameObject* piece = nullptr;
  const GameObject* part = nullptr;
};
ObstaclePlace PlaceOf(const GameObject& obstacle);

// The kind of obstacle an object is a part of, as the stats count deaths: the piece that hangs
// right under its track segment (or under the run's start track), without its number: "Pillars",
// "Gate", "Block", "Rival". An object under neither gives its own name, without its number.
std::string ObstacleKind(const GameObject& obstacle);

// "Pillars 12" gives "Pillars": the kind of piece, not which one.
std::string WithoutNumber(std::string name);

}  // namespace wopple
