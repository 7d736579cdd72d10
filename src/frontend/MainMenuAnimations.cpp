/*
 * Runs the menu's entry from one table of slides, started on enable and undone on disable. Resting
 * positions are matched to rows by index, so both arrays must keep the same length.
 */
#include "frontend/MainMenuAnimations.h"

#include "platform/engine/GameObject.h"

namespace wopple {

using A = MainMenuAnimations;
// Delays count from activation: the tap-to-start box sets off at 2.0 s and arrives at 2.5 s.
const std::array<SlideRow<A>, 9> A::kSlides = {{
    {&A::woppleTitle, true, 0, 1.0f, 0.25f},
    {&A::ballTitle, true, 0, 1.0f, 0.5f},
    {&A::ballsBtn, false, -80, 0.8f, 1.0f},
    {&A::settingsBtn, false, -210, 0.7f, 1.25f},
    {&A::shareBtn, false, -430, 0.6f, 1.5f},
    {&A::leaderBoardBtn, false, -430, 0.6f, 1.5f},
    {&A::rateBtn, false, -430, 0.6f, 1.5f},  // rises with its row, clear of the buttons above
    {&A::tapToStartContainer, false, -600, 0.5f, 2.0f},
    {&A::instructionHandle, false, -700, 0.3f, 2.0f},
}};

void MainMenuAnimations::StoreInitialPositions() { resting = RestingPositions(*this, kSlides); }

void MainMenuAnimations::StartPlayingAnimation() {
  StartSlides(entry, *this, kSlides);
  // The pulse changes scale and the slide changes position, so both can run at once.
  if (UIRect* box = tapToStartContainer.Get())
    KeepLooping(tapToStartPulse,
                [box] { return TweenUniformScale(box->gameObject(), 1.1f, 0.5f).SetLoops(-1, LoopType::Yoyo); });
}

void MainMenuAnimations::RestoreObjectsPosition() {
  entry.StopAll();
  PlaceBack(*this, kSlides, resting);
}

}  // namespace wopple
