#pragma once
#include "core/ScreenController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace wopple {

class PauseButtonController;

// The pause panel over a run. While it is up the game time stands still: the ball, the track's
// movers, the rivals, the routines, the tweens and the particles all wait. It offers to resume
// (a 3-2-1 count on wall-clock time, then the run rolls on), to restart (a fresh run, as the
// results panel's retry starts one) and to go back to the main menu. A run left this way stores
// nothing: its score is no best and is not posted, and its diamonds go, as when the game is quit
// during a run.
class PausePanelController : public Behaviour {
 public:
  static constexpr int COUNT_FROM = 3;
  static constexpr float COUNT_STEP = 1.0f;  // wall-clock seconds each number shows

  void Init();
  void OnResumeButtonClick();
  void OnRestartButtonClick();
  void OnMenuButtonClick();
  // The count before the run rolls on, on wall-clock time; then the panel closes.
  Routine CountDown();
  // Back from the count to the panel's buttons (the pause key again, or the window left).
  void ShowButtons();
  bool Counting() const { return static_cast<bool>(count); }

  void Awake() override;
  void OnEnable() override { Init(); }
  void OnDisable() override;

  static void DeclareFields(FieldList<PausePanelController>& f);

 private:
  void LeaveRun(bool toMenu);

  ObjectRef pauseBox;   // the dialog with the three buttons
  Ref<Text> countText;  // the count's number, shown instead of the box
  Ref<PauseButtonController> pauseButtonController;
  RoutineHandle count;
  float timeScaleBefore = 1;
  bool timeStopped = false;
};

// On the main camera, beside the back key: P pauses a run being played and resumes it from the
// pause panel; a window that loses the focus, or is minimised or hidden, pauses it too. A pause
// asked for while the flash of a run's start still covers the screen waits until it has gone.
// It also carries a run left from the pause panel to its end, after the panel has closed.
class PauseButtonController : public Behaviour {
 public:
  static constexpr float LOAD_DELAY = 0.5f;  // game seconds the flash covers the switch

  void Update() override;
  // The run goes at once; half a second later a fresh one starts, or the main menu opens.
  void LeaveRun(bool toMenu);
  Routine LoadNewGamePlay();
  Routine LoadMainMenu();

  static void DeclareFields(FieldList<PauseButtonController>& f) {
    f.Add("screenController", &PauseButtonController::screenController)
        .Add("pausePanel", &PauseButtonController::pausePanel)
        .Add("flashImageObj", &PauseButtonController::flashImageObj)
        .AllRequired();
  }

 private:
  Ref<ScreenController> screenController;  // whether a run is being played
  Ref<PausePanelController> pausePanel;
  ObjectRef flashImageObj;  // the full-screen flash of a run's start
  bool pauseWanted = false;
};

}  // namespace wopple
