#include "panels/ScreenFlow.h"

#include <spdlog/spdlog.h>

#include "shared/GameConstants.h"
#include "core/ScreenController.h"
#include "shared/PanelWiring.h"
#include "shared/ScreenMessage.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/UITweens.h"

namespace wopple {

using C = GameConstants;
using T = ScreenController::SceneType;

void LoadingPanelController::Start() {
  auto* app = world().GetService<Application>();
  app->SetSleepTimeout(Application::kNeverSleep);
  app->LoadSceneAsync("Game");
}

void BackButtonController::Start() { world().GetService<Application>()->SetSleepTimeout(Application::kNeverSleep); }

void BackButtonController::Update() {
  const Input* input = world().GetService<Input>();
  if (!input || !input->BackPressed()) return;
  switch (ScreenController::sceneType) {
    case T::MAIN_MENU_PANEL:
    case T::GAME_OVER_PANEL: SendScreenMessage(world(), C::ACTIVATE_QUIT_PANEL, true); break;
    case T::BALLS_PANEL:
      // The ball collection slides out and closes itself, without the click of its back button.
      if (BallsPanelController* panel = ballsPanelController.Get()) panel->PlaySlideOutScreenAnimation();
      break;
    case T::SETTINGS_DIALOG: SendScreenMessage(world(), C::ACTIVATE_SETTINGS_DIALOG, false); break;
    case T::MISSION_COMPLETE_DIALOG: SendScreenMessage(world(), C::ACTIVATE_MISSION_COMPLETE_DIALOG, false); break;
    case T::DIAMONDS_REWARD_DIALOG: SendScreenMessage(world(), C::ACTIVATE_DIAMONDS_REWARD_DIALOG, false); break;
    case T::STATS_DIALOG: SendScreenMessage(world(), C::ACTIVATE_STATS_DIALOG, false); break;
    case T::TRACK_CODE_DIALOG: SendScreenMessage(world(), C::ACTIVATE_TRACK_CODE_DIALOG, false); break;
    default: break;  // during a run, the crash pause and the continue dialog the back key does nothing
  }
}

Routine SplashPanelController::ShowSplash() {
  co_await WaitForSeconds(4);
  SendScreenMessage(world(), C::ACTIVATE_GAME_SPLASH_PANEL, false);
  SendScreenMessage(world(), C::ACTIVATE_MAIN_MENU_PANEL, true);
  if (GameObject* flash = blackFlashImageObj.Get()) flash->SetActive(true);
}

namespace {
const std::array<PanelButton<QuitPanelController>, 2> kQuitButtons{{
    {"Quit", &QuitPanelController::OnQuitButtonClick},
    {"Cancel", &QuitPanelController::OnCancelButtonClick},
}};
}  // namespace

void QuitPanelController::DeclareFields(FieldList<QuitPanelController>& f) { DeclareButtons(f, kQuitButtons); }

void QuitPanelController::Awake() { BindButtons(*this, kQuitButtons); }

void QuitPanelController::OnQuitButtonClick() {
  PlayButtonClick();
  world().GetService<Application>()->Quit();
}

void QuitPanelController::OnCancelButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), C::ACTIVATE_QUIT_PANEL, false);
}

void FlashAnimation::OnEnable() {
  // Every activation replays the whole flash from the image's current alpha; a flash switched off
  // half-way takes its steps with it, so none of them ends a later flash early.
  if (auto* image = gameObject().GetComponent<Image>())
    TweenAlpha(*image, 1, 0.5f).SetEase(Ease::Linear).SetOwner(*this).SetOnComplete([this] { BackToAlpha(); });
}

void FlashAnimation::BackToAlpha() {
  if (auto* image = gameObject().GetComponent<Image>())
    TweenAlpha(*image, 0, 1).SetEase(Ease::Linear).SetOwner(*this).SetOnComplete([this] { HideFlashImage(); });
}

void FlashAnimation::HideFlashImage() { gameObject().SetActive(false); }

}  // namespace wopple
