#pragma once
#include <vector>

#include "panels/GameOverPanelController.h"
#include "panels/MainMenuPanelController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple {

// The ball collection: the balls by type, one page at a time, with a lock on every ball not yet
// owned and a marker on the chosen one. A tap unlocks a ball the balance can pay for (the four
// social balls are free, and three of them open the maker's page) and chooses it. The panel
// slides in from the right over the preview of the chosen ball and slides out to close.
class BallsPanelController : public Behaviour {
 public:
  static constexpr int FACEBOOK_BALL_INDEX = 13;
  static constexpr int INSTAGRAM_BALL_INDEX = 14;
  static constexpr int TWITTER_BALL_INDEX = 15;
  static constexpr int YOUTUBE_BALL_INDEX = 16;
  // Where the sliding content waits off screen, and how long a slide takes.
  static constexpr float OFFSCREEN_X = 1500;
  static constexpr float SLIDE_TIME = 1;

  void OnBallButtonClick(int ballIndex);
  void OnNextTypeButtonClick();
  void OnPreviousTypeButtonClick();
  void OnBackButtonClick();
  void PlaySlideOutScreenAnimation();

  int ActiveTypeIndex() const { return activeTypeIndex; }

  void Awake() override;
  void OnEnable() override { Init(); }
  void OnDisable() override;

  static void DeclareFields(FieldList<BallsPanelController>& f);

 private:
  void Init();
  void ActivateFirstBallType();
  void UnlockPurchasedBalls();
  void DisableAllBallTypes();
  void ShowBallType(int index);
  void MakeBallSelected(int ballIndex);
  bool UnlockBall(int ballIndex);
  void SlideOutAnimationComplete();

  int activeTypeIndex = 0;
  std::vector<ObjectRef> ballTypeLblObjs;
  std::vector<ObjectRef> ballTypeContainerObjs;
  std::vector<ObjectRef> ballLockObjs;
  std::vector<ObjectRef> selectedBallObjs;
  Ref<UIRect> container;
  ObjectRef ballsPreviewObj;
  Ref<Text> diamondsText;
  Ref<GameOverPanelController> gameOverPanelController;
  Ref<MainMenuPanelController> mainMenuPanelController;
  Ref<Animator> ballsButtonsAC;
  // The slides of `container`, owned by the panel: they end when it closes.
  Tween slideIn;
  Tween slideOut;
};

// The ball a button of the collection stands for, from its name: "Ball07" is ball 7. -1 for any
// other name.
int BallIndexOfButton(std::string_view name);

}  // namespace wopple
