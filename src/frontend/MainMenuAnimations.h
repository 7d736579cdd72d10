#pragma once
#include "frontend/EntryMotion.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// The main menu's entry: the two titles slide in from the side, the buttons, the tap-to-start
// box and the hand rise one after another; the tap-to-start box then pulses while shown.
class MainMenuAnimations : public Behaviour {
 public:
  void StoreInitialPositions();
  void StartPlayingAnimation();
  void RestoreObjectsPosition();

  void Awake() override { StoreInitialPositions(); }
  void OnEnable() override { StartPlayingAnimation(); }
  void OnDisable() override { RestoreObjectsPosition(); }

  static void DeclareFields(FieldList<MainMenuAnimations>& f) {
    using A = MainMenuAnimations;
    f.Add("woppleTitle", &A::woppleTitle)
        .Add("ballTitle", &A::ballTitle)
        .Add("ballsBtn", &A::ballsBtn)
        .Add("settingsBtn", &A::settingsBtn)
        .Add("shareBtn", &A::shareBtn)
        .Add("leaderBoardBtn", &A::leaderBoardBtn)
        .Add("rateBtn", &A::rateBtn)
        .Add("tapToStartContainer", &A::tapToStartContainer)
        .Add("instructionHandle", &A::instructionHandle);
  }

 private:
  // The entry rows, in order, and each row's resting anchored position.
  static const std::array<SlideRow<MainMenuAnimations>, 9> kSlides;
  std::array<Vec2, 9> resting{};
  Ref<UIRect> woppleTitle;
  Ref<UIRect> ballTitle;
  Ref<UIRect> ballsBtn;
  Ref<UIRect> settingsBtn;
  Ref<UIRect> shareBtn;
  Ref<UIRect> leaderBoardBtn;
  Ref<UIRect> rateBtn;
  Ref<UIRect> tapToStartContainer;
  Ref<UIRect> instructionHandle;
  EntryTweens entry;
  Tween tapToStartPulse;
};

}  // namespace wopple
