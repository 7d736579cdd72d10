#pragma once
#include "balls/PreviewScene.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// Both preview scenes run on two track pieces that leapfrog each other: each time the ball reaches
// a piece's "Destroyer" trigger, that piece moves 200 units past the last one moved.
constexpr float PREVIEW_PLATFORM_STEP = 200;

// The root of a preview scene. The main-menu one destroys itself when it is switched off (the
// main menu never comes back once a run has started); the ball-collection one only pauses, and
// rolls on from where it stopped when the panel opens again.
template <PreviewScene Scene>
class PreviewEnvironmentController : public Behaviour {
 public:
  float platformZPosition = 200;
  ObjectRef platformBlank1;  // the two pieces, for the editor: the root moves whichever the ball reports
  ObjectRef platformBlank2;

  static void DeclareFields(FieldList<PreviewEnvironmentController>& f) {
    f.Add("platformBlank1", &PreviewEnvironmentController::platformBlank1)
        .Add("platformBlank2", &PreviewEnvironmentController::platformBlank2);
  }

  void RepositionNextPlatform(Transform& platformBlank);
  void OnDisable() override;
};

using UIEnvironmentController = PreviewEnvironmentController<PreviewScene::MainMenu>;
using BallsEnvironmentController = PreviewEnvironmentController<PreviewScene::BallCollection>;

}  // namespace wopple
