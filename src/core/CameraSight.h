#pragma once
#include <vector>

#include "platform/engine/Math.h"

namespace wopple {

class Camera;
class GameObject;
class PhysicsWorld;

// Whether nothing that `object` and everything under it draws as meshes can be in the camera's
// picture: the bounds of each mesh, grown by `margin` world units on every side, lie wholly beyond
// one side of the camera's view volume. The view is taken as wide as it is tall, wider than any
// portrait screen the game draws on, so the answer holds on every screen shape.
bool OutOfSight(const Camera& camera, const GameObject& object, float margin);

// The objects tagged "Obstacle" whose colliders stand between `from` (the ball) and the camera's
// near plane (its middle and its corners, taken a little wider than any portrait screen) and that
// reach up to the camera, each once, as the physics world holds them now.
std::vector<GameObject*> ObstaclesInTheWay(const PhysicsWorld& physics, Vec3 from, const Camera& camera);

}  // namespace wopple
