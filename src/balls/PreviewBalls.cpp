/*
 * Rolls a preview ball forward and connects it to its surroundings, with one template serving both
 * preview scenes. Start hooks the main-menu ball to the camera and warp particles, FixedUpdate
 * sets the velocity, and a trigger contact passes the track piece to the environment component on
 * the ball's parent. UpdateBallMesh swaps the mesh, and both it and Start match the trail to the
 * selected ball.
 */
#include "balls/PreviewBalls.h"

#include "balls/PreviewEnvironments.h"
#include "core/CameraFollow.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "core/WarpParticleFollow.h"
#include "platform/engine/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"

namespace wopple {

bool BallShowsTrail(int ballIndex) { return ballIndex < 39 || ballIndex == 42; }

template <PreviewScene Scene>
void PreviewBallController<Scene>::Awake() {
  myRigidBody = gameObject().template GetComponent<Rigidbody>();
}

template <PreviewScene Scene>
void PreviewBallController<Scene>::Start() {
  if constexpr (Scene == PreviewScene::MainMenu) {
    // Following resets the camera to where it started.
    if (Camera* camera = Camera::Main(world()))
      if (auto* follow = camera->gameObject().GetComponent<CameraFollow>()) follow->FollowPlayer(gameObject());
    if (GameObject* warp = world().FindWithTag(GameConstants::TAG_WARP_PARTICLE))
      if (auto* particles = warp->GetComponent<WarpParticleFollow>()) {
        particles->player = gameObject().ref();
        particles->ResetParticleSystem();
      }
  }
  CheckForTrailVisibility();
}

template <PreviewScene Scene>
void PreviewBallController<Scene>::FixedUpdate() {
  if (!myRigidBody) return;
  // Straight ahead: no sideways motion, and any vertical velocity is cancelled at every step.
  const Vec3 ahead{0, 0, ballSpeed};
  // Zero speed is handled apart because normalizing a zero vector divides zero by zero; at 5 the
  // result is (0, 0, 5).
  myRigidBody->SetVelocity(ballSpeed == 0 ? Vec3(0) : glm::normalize(ahead) * ballSpeed);
}

template <PreviewScene Scene>
void PreviewBallController<Scene>::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag(GameConstants::TAG_DESTROYER)) return;
  // The trigger belongs to a track piece; the scene root moves that piece ahead.
  Transform* piece = other.transform().parent();
  // The ball must sit directly under the scene root, as only its immediate parent is searched for
  // the environment component.
  Transform* root = transform().parent();
  if (!piece || !root) return;
  if (auto* environment = root->gameObject().GetComponent<PreviewEnvironmentController<Scene>>())
    environment->RepositionNextPlatform(*piece);
}

template <PreviewScene Scene>
void PreviewBallController<Scene>::CheckForTrailVisibility() {
  // Without a game manager the index falls back to 0, which shows the trail.
  const int chosen = GameManager::Instance() ? GameManager::Instance()->SelectedBallIndex() : 0;
  if (GameObject* trail = trailObj.Get()) trail->SetActive(BallShowsTrail(chosen));
}

template <PreviewScene Scene>
void PreviewBallController<Scene>::UpdateBallMesh(GameObject& newBallMeshObj) {
  // Handing in the mesh already worn must not destroy it, hence the comparison.
  if (GameObject* old = ballMeshObj.Get(); old && old != &newBallMeshObj) world().Destroy(*old);
  ballMeshObj = newBallMeshObj.ref();
  CheckForTrailVisibility();
}

// The member bodies live in this source file, so both versions are instantiated here for other
// files to link against.
template class PreviewBallController<PreviewScene::MainMenu>;
template class PreviewBallController<PreviewScene::BallCollection>;

}  // namespace wopple
