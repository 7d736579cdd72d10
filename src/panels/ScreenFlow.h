#pragma once
#include "panels/BallsPanelController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"

namespace wopple {

// The first scene: keeps the screen awake and loads the scene "Game" in its place.
class LoadingPanelController : public Behaviour {
 public:
  void Start() override;
};

// Maps the back key to a screen message by the screen showing.
class BackButtonController : public Behaviour {
 public:
  void Start() override;
  void Update() override;
  static void DeclareFields(FieldList<BackButtonController>& f) {
    f.Add("ballsPanelController", &BackButtonController::ballsPanelController);
  }

 private:
  Ref<BallsPanelController> ballsPanelController;  // the ball collection, which closes itself after sliding out
};

// Shows the splash for 4 s of game time, then opens the main menu under a black flash.
class SplashPanelController : public Behaviour {
 public:
  void Start() override { StartCoroutine(ShowSplash()); }
  static void DeclareFields(FieldList<SplashPanelController>& f) {
    f.Add("blackFlashImageObj", &SplashPanelController::blackFlashImageObj);
  }

 private:
  Routine ShowSplash();
  ObjectRef blackFlashImageObj;
};

// The quit confirmation's two buttons.
class QuitPanelController : public Behaviour {
 public:
  void OnQuitButtonClick();
  void OnCancelButtonClick();
  void Awake() override;
  static void DeclareFields(FieldList<QuitPanelController>& f);
};

// A full-screen flash: on every activation its image fades in over 0.5 s, out over 1 s, and the
// object switches itself off.
class FlashAnimation : public Behaviour {
 public:
  void OnEnable() override;
  void BackToAlpha();
  void HideFlashImage();
};

}  // namespace wopple
