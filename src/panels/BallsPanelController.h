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
// social balls are free, and three of them open the maker's page) and chooses it; a ball it
// cannot pay for shakes, and a note says how many diamonds are missing. The panel slides in from
// the right over the preview of the chosen ball and slides out to close.
class BallsPanelController : public Behaviour {
 public:
  static constexpr int FACEBOOK_BALL_INDEX = 13;
  static constexpr int INSTAGRAM_BALL_INDEX = 14;
  static constexpr int TWITTER_BALL_INDEX = 15;
  static constexpr int YOUTUBE_BALL_INDEX = 16;
  // Where the sliding content waits off screen, and how long a slide takes.
  static constexpr float OFFSCREEN_X = 1500;
  static constexpr float SLIDE_TIME = 1;
  // A ball the balance cannot pay for shakes sideways, dying away, and the note of the missing
  // diamonds stays a moment (game time: both stand still under a video).
  static constexpr float SHAKE_TIME = 0.4f;
  static constexpr float SHAKE_REACH = 24;  // reference units
  static constexpr int SHAKE_SWINGS = 3;
  static constexpr float NEED_MORE_TIME = 1.6f;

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
  void ShowTooFewDiamonds(int ballIndex, int shortBy);
  void StopShake();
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
  ObjectRef needMoreObj;     // the note shown when the balance is short
  Ref<Text> needMoreText;
  std::vector<Ref<UIRect>> ballButtons;  // by ball index, from the buttons' names
  // The slides of `container`, owned by the panel: they end when it closes.
  Tween slideIn;
  Tween slideOut;
  Tween shake;
  Ref<UIRect> shaken;  // the button shaking, and where it rests
  Vec2 shakenHome{0, 0};
  Tween needMore;
};

// The note on a ball the balance cannot pay for: "Need 40 more diamonds".
std::string NeedMoreDiamondsText(int shortBy);

// The ball a button of the collection stands for, from its name: "Ball07" is ball 7. -1 for any
// other name.
int BallIndexOfButton(std::string_view name);

}  // namespace wopple
