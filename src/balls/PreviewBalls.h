#pragma once
#include "balls/PreviewScene.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/physics/Rigidbody.h"

namespace wopple {

// Balls 39, 40, 41, 43, 44 and 45 roll without a trail; the rule reads the chosen ball index,
// not the mesh on show.
bool BallShowsTrail(int ballIndex);

// The ball of a preview scene: it rolls straight ahead at `ballSpeed`, wears the mesh the theme
// switcher hands it, and has its scene root move each track piece ahead as it reaches the piece's
// end. The main-menu ball is also the one the main camera and the warp particles follow until the
// first run starts.
template <PreviewScene Scene>
class PreviewBallController : public Behaviour {
 public:
  float ballSpeed = 0;
  ObjectRef ballMeshObj;
  ObjectRef trailObj;

  static void DeclareFields(FieldList<PreviewBallController>& f) {
    f.Add("ballSpeed", &PreviewBallController::ballSpeed)
        .Add("ballMeshObj", &PreviewBallController::ballMeshObj)
        .Add("trailObj", &PreviewBallController::trailObj);
  }

  void UpdateBallMesh(GameObject& newBallMeshObj);
  void CheckForTrailVisibility();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Rigidbody* myRigidBody = nullptr;
};

using UIBallController = PreviewBallController<PreviewScene::MainMenu>;
using BallsPlayerController = PreviewBallController<PreviewScene::BallCollection>;

}  // namespace wopple
