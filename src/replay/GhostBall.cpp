/*
 * Builds a translucent copy of the ball that made the best run and moves it along that run's first
 * stretch. AddGhost gives the follower its path and start time; LateUpdate then works out the
 * place from game time alone, so uneven frames do not make it drift.
 */
#include "replay/GhostBall.h"

#include <cmath>

#include "balls/ThemeManager.h"
#include "core/GameController.h"
#include "platform/engine/World.h"
#include "platform/render/MeshRenderer.h"
#include "replay/Replay.h"

namespace wopple {

void GhostBall::LateUpdate() {
  const double t = (world().time().time - startTime) / Replay::kPathStep;
  if (path.empty() || t < 0) return;
  // The whole part picks the path point and the rest blends to the next: 0.25 s is about 2.5
  // steps, halfway between points 2 and 3.
  const size_t i = static_cast<size_t>(t);
  if (i + 1 >= path.size()) {
    // The best run ended here: its ghost goes with it.
    for (Transform* child : transform().children()) child->gameObject().SetActive(false);
    return;
  }
  const float f = static_cast<float>(t - static_cast<double>(i));
  transform().SetPosition(path[i] + (path[i + 1] - path[i]) * f);
}

void AddGhost(World& world, const Replay& best, uint64_t seed) {
  GameController* run = GameController::Instance();
  const ThemeManager* themes = ThemeManager::Instance();
  // Two points are the least that make a piece of path to move along.
  if (!run || !themes || best.seed != seed || best.legs.empty() || best.legs[0].path.size() < 2) return;
  if (best.ball < 0 || best.ball >= static_cast<int>(themes->UiBalls().size())) return;
  const Prototype* look = themes->UiBalls()[static_cast<size_t>(best.ball)].ballPref;
  if (!look) return;
  GameObject& ghost = world.CreateObject("Ghost", &run->transform());
  ghost.transform().SetPosition(best.legs[0].path[0]);
  GameObject& mesh = world.Instantiate(*look, &ghost.transform());
  mesh.transform().SetLocalPosition({0, 0, 0});
  for (MeshRenderer* r : mesh.GetComponentsInChildren<MeshRenderer>(true)) r->OwnMaterial().color.a = kGhostAlpha;
  GhostBall& follower = ghost.AddComponent<GhostBall>();
  follower.path = best.legs[0].path;
  follower.startTime = world.time().time;
}

}  // namespace wopple
