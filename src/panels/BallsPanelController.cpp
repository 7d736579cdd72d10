/*
 * Drives the ball shop from opening to closing. Enabling the panel runs Init, which resets the
 * page, locks, markers and balance and starts the slide-in; Awake has by then tied every
 * recognised button to its ball number. A tap goes through OnBallButtonClick, which calls
 * UnlockBall for a locked ball and goes on to select it only if that succeeds; a short balance
 * ends in ShowTooFewDiamonds instead. GameManager holds the running balance and choice,
 * DataStorage the saved ones, and both are written on a purchase. Closing runs through the
 * slide-out, whose completion checks missions and sends the message that shuts the panel.
 */
#include "panels/BallsPanelController.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <spdlog/spdlog.h>

#include "balls/ThemeManager.h"
#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/Saturating.h"
#include "stats/Stats.h"
#include "shared/ScreenMessage.h"
#include "shared/MissionManager.h"
#include "shared/PanelWiring.h"
#include "shared/SoundManager.h"
#include "platform/engine/World.h"
#include "platform/os/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/UITweens.h"
#include "services/GameLinks.h"

namespace wopple {

using C = GameConstants;
using M = MissionManager;

namespace {

// Gives 0 when there is no MissionManager, so callers can compare the number without a null check
// of their own.
int CurrentMission() { return MissionManager::Instance() ? MissionManager::Instance()->CurrentMissionNumber() : 0; }

// One table serves both DeclareButtons and BindButtons, so the declared paths and the bound
// handlers cannot drift apart.
const std::array<PanelButton<BallsPanelController>, 3> kButtons{{
    {"Container/TopBar/BackButton", &BallsPanelController::OnBackButtonClick},
    {"Container/TypeButtons/PreviousButton", &BallsPanelController::OnPreviousTypeButtonClick},
    {"Container/TypeButtons/NextButton", &BallsPanelController::OnNextTypeButtonClick},
}};

}  // namespace

// The whole rest of the name must be a number in range. "Ball7" and "Ball07" both give 7; "Ball"
// has no digits, "Ball7x" leaves a character unread and "Ball-1" parses to a negative, so all
// three give -1. A number too large for int fails through the error code.
int BallIndexOfButton(std::string_view name) {
  if (name.size() <= 4 || name.substr(0, 4) != "Ball") return -1;
  int index = -1;
  const auto digits = name.substr(4);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (error != std::errc() || end != digits.data() + digits.size() || index < 0 || index >= C::BALL_COUNT) return -1;
  return index;
}

// The lock and marker lists are indexed by ball number, hence their exact size; the label and
// container lists are indexed by page.
void BallsPanelController::DeclareFields(FieldList<BallsPanelController>& f) {
  f.Add("ballTypeLblObjs", &BallsPanelController::ballTypeLblObjs)
      .Add("ballTypeContainerObjs", &BallsPanelController::ballTypeContainerObjs)
      .Add("ballLockObjs", &BallsPanelController::ballLockObjs)
      .Exactly(C::BALL_COUNT)
      .Add("selectedBallObjs", &BallsPanelController::selectedBallObjs)
      .Exactly(C::BALL_COUNT)
      .Add("container", &BallsPanelController::container)
      .Add("ballsPreviewObj", &BallsPanelController::ballsPreviewObj)
      .Add("diamondsText", &BallsPanelController::diamondsText)
      .Add("gameOverPanelController", &BallsPanelController::gameOverPanelController)
      .Add("mainMenuPanelController", &BallsPanelController::mainMenuPanelController)
      .Add("ballsButtonsAC", &BallsPanelController::ballsButtonsAC)
      .Add("needMoreObj", &BallsPanelController::needMoreObj)
      .Add("needMoreText", &BallsPanelController::needMoreText);
  DeclareButtons(f, kButtons);
}

std::string NeedMoreDiamondsText(int shortBy) {
  return "Need " + std::to_string(shortBy) + (shortBy == 1 ? " more diamond" : " more diamonds");
}

void BallsPanelController::Awake() {
  BindButtons(*this, kButtons);
  // Sized up front with empty references, so any valid ball number can index the list even if no
  // button was found for it.
  ballButtons.assign(C::BALL_COUNT, {});
  // Each ball button in a type's container stands for the ball its name gives.
  for (const ObjectRef& type : ballTypeContainerObjs) {
    GameObject* page = type.Get();
    if (!page) continue;
    for (Transform* child : page->transform().children()) {
      const int ball = BallIndexOfButton(child->gameObject().name());
      auto* button = child->gameObject().GetComponent<Button>();
      if (ball < 0 || !button) {
        spdlog::warn("{}: \"{}\" is not a ball button (BallNN, 00 to 45)", gameObject().name(), child->gameObject().name());
        continue;
      }
      // The ball number is captured by value, so each handler keeps its own. If two buttons carry
      // the same number, both choose that ball, but only the last one found is kept for the shake.
      button->onClick = [this, ball] { OnBallButtonClick(ball); };
      ballButtons[static_cast<size_t>(ball)] = child->gameObject().GetComponent<UIRect>();
    }
  }
}

// Runs at every opening through OnEnable, so nothing of the last visit's page, note or balance is
// left on screen.
void BallsPanelController::Init() {
  ActivateFirstBallType();
  UnlockPurchasedBalls();
  // Slides in from the right.
  if (UIRect* rect = container.Get()) {
    // Placed off screen before the tween is made, so the slide starts there and not where the
    // content last stood.
    rect->anchoredPosition = {OFFSCREEN_X, 0};
    slideIn = TweenAnchoredX(*rect, 0, SLIDE_TIME).SetEase(Ease::OutExpo).SetOwner(*this);
  }
  SetShown(ballsPreviewObj, true);
  SetShown(needMoreObj, false);
  const GameManager* game = GameManager::Instance();
  Show(diamondsText, std::to_string(game ? game->CollectedDiamonds() : 0));
  MakeBallSelected(game ? game->SelectedBallIndex() : 0);
}

void BallsPanelController::OnDisable() {
  StopShake();  // the panel's tweens end with it: the button goes back to its place
  // The preview is not a matter for the tweens, so it is hidden here by hand, unless it is already
  // being destroyed along with the scene.
  if (GameObject* preview = ballsPreviewObj.Get(); preview && !preview->IsDestroying()) preview->SetActive(false);
}

// Hides every page before showing the first, since the last visit may have ended on another one.
void BallsPanelController::ActivateFirstBallType() {
  DisableAllBallTypes();
  activeTypeIndex = 0;
  if (Animator* ac = ballsButtonsAC.Get()) ac->SetBool("playRightButtonAnim", true);
  ShowBallType(activeTypeIndex);
}

void BallsPanelController::UnlockPurchasedBalls() {
  // A lock shows for any stored value other than GAME_ON.
  for (size_t i = 0; i < ballLockObjs.size(); ++i)
    SetShown(ballLockObjs[i], DataStorage::RetrieveBallPurchased(static_cast<int>(i)) != C::GAME_ON);
}

void BallsPanelController::DisableAllBallTypes() {
  for (const ObjectRef& label : ballTypeLblObjs) SetShown(label, false);
  for (const ObjectRef& type : ballTypeContainerObjs) SetShown(type, false);
}

// Labels and containers are checked separately, so lists of different lengths are harmless. Only
// the upper end is tested: callers must pass an index of 0 or more, which their clamping ensures.
void BallsPanelController::ShowBallType(int index) {
  if (index < static_cast<int>(ballTypeLblObjs.size())) SetShown(ballTypeLblObjs[static_cast<size_t>(index)], true);
  if (index < static_cast<int>(ballTypeContainerObjs.size()))
    SetShown(ballTypeContainerObjs[static_cast<size_t>(index)], true);
}

// Sets every marker, not just the new one, so the old choice is cleared in the same pass. An index
// matching no marker leaves all of them hidden.
void BallsPanelController::MakeBallSelected(int ballIndex) {
  for (size_t i = 0; i < selectedBallObjs.size(); ++i) SetShown(selectedBallObjs[i], static_cast<int>(i) == ballIndex);
}

// The pages do not wrap round; each step sets exactly one of the two button animations.
void BallsPanelController::OnNextTypeButtonClick() {
  PlayButtonClick();
  DisableAllBallTypes();
  const int last = static_cast<int>(ballTypeContainerObjs.size()) - 1;
  // With three pages last is 2: from page 1 this gives 2, and from page 2 it stays at 2. With no
  // pages last is -1, and the outer max brings the index back to 0.
  activeTypeIndex = std::max(0, std::min(activeTypeIndex + 1, last));
  if (Animator* ac = ballsButtonsAC.Get()) {
    if (activeTypeIndex == last) ac->SetBool("playLeftButtonAnim", true);
    else ac->SetBool("playRightButtonAnim", false);
  }
  ShowBallType(activeTypeIndex);
}

void BallsPanelController::OnPreviousTypeButtonClick() {
  PlayButtonClick();
  DisableAllBallTypes();
  // Stops at the first page: 1 gives 0, and 0 stays 0.
  activeTypeIndex = std::max(activeTypeIndex - 1, 0);
  if (Animator* ac = ballsButtonsAC.Get()) {
    if (activeTypeIndex == 0) ac->SetBool("playRightButtonAnim", true);
    else ac->SetBool("playLeftButtonAnim", false);
  }
  ShowBallType(activeTypeIndex);
}

void BallsPanelController::OnBallButtonClick(int ballIndex) {
  // The number indexes the price table and the button list further on, so it is checked before
  // either is touched.
  if (ballIndex < 0 || ballIndex >= C::BALL_COUNT) {
    spdlog::error("no ball {} (0 to {})", ballIndex, C::BALL_COUNT - 1);
    return;
  }
  if (auto* sound = SoundManager::Instance()) sound->PlayBallUnlockSound();
  // The price paid, the ball unlocked and chosen are stored together: never paid and still locked.
  const DataStorage::Moment tap;
  // An owned ball skips the payment. A failed payment returns here, so the earlier choice stays in
  // force.
  if (DataStorage::RetrieveBallPurchased(ballIndex) == C::GAME_OFF && !UnlockBall(ballIndex)) return;
  // Chosen: the next run's ball, and at once the previews and the ball colours.
  if (GameManager* game = GameManager::Instance()) game->SelectedBallIndex(ballIndex);
  DataStorage::StoreSelectedBallIndex(ballIndex);
  MakeBallSelected(ballIndex);
  if (ThemeManager* themes = ThemeManager::Instance()) {
    themes->ChangeBallsScreenBall(ballIndex);
    themes->ChangeMainMenuScreenBall(ballIndex);
  }
}

// Pays for a locked ball; false, with nothing changed, when the balance is short.
bool BallsPanelController::UnlockBall(int ballIndex) {
  GameManager* game = GameManager::Instance();
  const int price = C::DIAMONDS_PER_BALL[static_cast<size_t>(ballIndex)];
  const int balance = game ? game->CollectedDiamonds() : 0;
  // A balance equal to the price is enough and leaves 0. With a price of 100 and a balance of 60
  // the note is told 40.
  if (balance < price) {
    spdlog::info("Not enough diamonds!");
    PlayButtonClick();  // cuts off the unlock sound
    ShowTooFewDiamonds(ballIndex, price - balance);
    return false;
  }
  if (game) game->CollectedDiamonds(balance - price);
  // Must come before the panels are refreshed below: the results panel reloads its balance from
  // the store and writes it back to GameManager, so an old stored value would undo the payment.
  DataStorage::StoreCollectedDiamonds(balance - price);
  Show(diamondsText, std::to_string(balance - price));
  DataStorage::StoreBallPurchased(ballIndex, C::GAME_ON);
  Stats::AddSpent(price);
  if (static_cast<size_t>(ballIndex) < ballLockObjs.size()) SetShown(ballLockObjs[static_cast<size_t>(ballIndex)], false);
  if (GameOverPanelController* results = gameOverPanelController.Get()) results->UpdateCollectedDiamonds();
  if (MainMenuPanelController* menu = mainMenuPanelController.Get()) menu->UpdateCollectedDiamonds();

  MissionManager* missions = MissionManager::Instance();
  const int mission = CurrentMission();
  // Purchases count only while one of these two missions is current.
  if (missions && (mission == M::UNLOCK_NEW_BALL_MISSION || mission == M::UNLOCK_3_NEW_BALLS_MISSION))
    missions->UnlockNewBallCounter(SaturatingAdd(missions->UnlockNewBallCounter(), 1));

  // Three of the social balls open the maker's page; the Instagram ball and the rest open nothing.
  const GameLinks& links = GameLinks::Current();
  UrlOpener* opener = world().GetService<UrlOpener>();
  auto open = [opener](const std::string& url) {
    if (opener) opener->OpenURL(url);
  };
  if (ballIndex == YOUTUBE_BALL_INDEX) {
    open(links.youtube);
  } else if (ballIndex == TWITTER_BALL_INDEX) {
    // Recorded before the page opens, and only while this mission is current.
    if (missions && mission == M::UNLOCK_TWITTER_BALL_MISSION) missions->UnlockTwitterBall(true);
    open(links.twitter);
  } else if (ballIndex == FACEBOOK_BALL_INDEX) {
    open(links.facebook);
  }
  return true;
}

// The ball's button swings sideways a few times, dying away, and comes to rest where it was; the
// note says how many diamonds are missing, for a moment. A second tap starts both again.
void BallsPanelController::ShowTooFewDiamonds(int ballIndex, int shortBy) {
  // Must come before the rest position is read: on a second tap in mid-swing the button is off its
  // place, and that offset would be taken as its home.
  StopShake();
  if (UIRect* rect = ballButtons[static_cast<size_t>(ballIndex)].Get()) {
    shaken = rect;
    shakenHome = rect->anchoredPosition;
    const Vec2 home = shakenHome;
    shake = TweenFloat(
                rect->gameObject(), [] { return 0.0f; },
                [rect, home](float t) {
                  // Three full sine waves under a falling line. At t = 1/12 the sine is 1 and the
                  // factor 11/12, so the button stands 22 units to the side; at t = 1 both parts
                  // are zero and it is home.
                  const float swing = std::sin(t * SHAKE_SWINGS * 2 * std::numbers::pi_v<float>) * (1 - t);
                  rect->anchoredPosition = home + Vec2(SHAKE_REACH * swing, 0);
                },
                1, SHAKE_TIME)
                .SetEase(Ease::Linear)
                .SetOwner(*this)
                .SetOnComplete([this] { StopShake(); });
  }
  Show(needMoreText, NeedMoreDiamondsText(shortBy));
  SetShown(needMoreObj, true);
  // Ends the timer of an earlier tap, which would otherwise hide the new note too soon.
  needMore.Kill();
  if (GameObject* note = needMoreObj.Get())
    needMore = TweenFloat(*note, [] { return 0.0f; }, [](float) {}, 1, NEED_MORE_TIME)
                   .SetEase(Ease::Linear)
                   .SetOwner(*this)
                   .SetOnComplete([this] { SetShown(needMoreObj, false); });
}

// Can be called at any time: with no button shaking there is nothing to put back, and clearing the
// reference keeps a later call from moving a button again.
void BallsPanelController::StopShake() {
  shake.Kill();
  if (UIRect* rect = shaken.Get()) rect->anchoredPosition = shakenHome;
  shaken = nullptr;
}

void BallsPanelController::OnBackButtonClick() {
  PlayButtonClick();
  PlaySlideOutScreenAnimation();
}

// One slide-out at a time: a second back press or tap while the panel leaves changes nothing.
// A back during the slide-in turns the panel round from where it is.
void BallsPanelController::PlaySlideOutScreenAnimation() {
  if (slideOut.IsActive()) return;
  UIRect* rect = container.Get();
  if (!rect) {
    // Without content to slide there is no tween to report completion, so the closing steps run at
    // once.
    SlideOutAnimationComplete();
    return;
  }
  // Both slides write the same x position, so the one coming in has to end before the other
  // starts.
  slideIn.Kill();
  slideOut = TweenAnchoredX(*rect, OFFSCREEN_X, SLIDE_TIME)
                 .SetEase(Ease::OutExpo)
                 .SetOwner(*this)
                 .SetOnComplete([this] { SlideOutAnimationComplete(); });
}

void BallsPanelController::SlideOutAnimationComplete() {
  // A purchase only records mission progress; the results panel is asked about it here, once the
  // shop has slid away.
  const int mission = CurrentMission();
  if (mission == M::UNLOCK_NEW_BALL_MISSION || mission == M::UNLOCK_3_NEW_BALLS_MISSION || mission == M::UNLOCK_TWITTER_BALL_MISSION)
    // Opened from the main menu, the results panel is closed and shows nothing: it is not asked.
    if (GameOverPanelController* results = gameOverPanelController.Get(); results && results->gameObject().activeInHierarchy())
      results->CheckForMissionCompletion();
  SendScreenMessage(world(), C::ACTIVATE_BALLS_SHOP_PANEL, false);
  if (UIRect* rect = container.Get()) rect->anchoredPosition = {OFFSCREEN_X, 0};
}

}  // namespace wopple
