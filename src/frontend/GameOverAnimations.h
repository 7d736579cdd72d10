#pragma once
#include "frontend/EntryMotion.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// The results panel's entry: the mission and offer boxes slide in from the side, the buttons
// rise one after another, the retry button last; the retry button then pulses and spins while
// shown.
class GameOverAnimations : public Behaviour {
 public:
  void StoreInitialPositions();
  void StartPlayingAnimation();
  void RestoreObjectsPosition();

  void Awake() override { StoreInitialPositions(); }
  void OnEnable() override { StartPlayingAnimation(); }
  void OnDisable() override { RestoreObjectsPosition(); }

  static void DeclareFields(FieldList<GameOverAnimations>& f) {
    using A = GameOverAnimations;
    f.Add("missionContainer", &A::missionContainer)
        .Add("earnDiamondsContainer", &A::earnDiamondsContainer)
        .Add("ballsBtn", &A::ballsBtn)
        .Add("settingsBtn", &A::settingsBtn)
        .Add("shareBtn", &A::shareBtn)
        .Add("leaderBoardBtn", &A::leaderBoardBtn)
        .Add("rateBtn", &A::rateBtn)
        .Add("retryBtn", &A::retryBtn);
  }

 private:
  // The entry rows, in order, and each row's resting anchored position.
  static const std::array<SlideRow<GameOverAnimations>, 8> kSlides;
  std::array<Vec2, 8> resting{};
  Ref<UIRect> missionContainer;
  Ref<UIRect> earnDiamondsContainer;
  Ref<UIRect> ballsBtn;
  Ref<UIRect> settingsBtn;
  Ref<UIRect> shareBtn;
  Ref<UIRect> leaderBoardBtn;
  Ref<UIRect> rateBtn;
  Ref<UIRect> retryBtn;
  EntryTweens entry;
  Tween retryPulse;
  Tween retrySpin;
};

}  // namespace wopple
