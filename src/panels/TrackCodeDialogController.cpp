#include "panels/TrackCodeDialogController.h"

#include "shared/GameConstants.h"
#include "shared/PanelWiring.h"
#include "shared/RunSeed.h"
#include "shared/ScreenMessage.h"
#include "shared/TrackCode.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace wopple {

namespace {
const std::array<PanelButton<TrackCodeDialogController>, 2> kButtons{{
    {"Box/Close", &TrackCodeDialogController::OnCloseButtonClick},
    {"Box/Play", &TrackCodeDialogController::OnPlayButtonClick},
}};
}  // namespace

void TrackCodeDialogController::DeclareFields(FieldList<TrackCodeDialogController>& f) {
  using C = TrackCodeDialogController;
  f.Add("fieldText", &C::fieldText).Add("messageText", &C::messageText).Add("mainMenuPanelController", &C::mainMenuPanelController);
  DeclareButtons(f, kButtons);
}

void TrackCodeDialogController::Awake() { BindButtons(*this, kButtons); }

// The field has the focus for as long as the dialog is open, and starts empty.
void TrackCodeDialogController::OnEnable() {
  typed_.clear();
  if (Text* t = messageText.Get()) t->SetText("");
  if (Input* input = world().GetService<Input>()) input->WantText(true);
  Show();
}

void TrackCodeDialogController::OnDisable() {
  if (Input* input = world().GetService<Input>()) input->WantText(false);
}

void TrackCodeDialogController::Update() {
  Input* input = world().GetService<Input>();
  if (!input) return;
  bool changed = false;
  for (const char c : input->text()) {
    if (c == '\b') {
      if (!typed_.empty()) typed_.pop_back();
    } else if (c > ' ' && c < 0x7F && typed_.size() < kMaxTyped) {  // a code is plain letters, digits and dashes
      typed_ += c;
    } else {
      continue;
    }
    changed = true;
  }
  if (changed) {
    if (Text* t = messageText.Get()) t->SetText("");
    Show();
  }
  if (input->GetKeyDown(Key::Return)) {
    input->UseKeyDown(Key::Return);  // the menu behind must not start a run of its own
    OnPlayButtonClick();
  }
}

void TrackCodeDialogController::OnPlayButtonClick() {
  PlayButtonClick();
  const std::optional<uint64_t> seed = ParseTrackCode(typed_);
  if (!seed) {
    if (Text* t = messageText.Get()) t->SetText(kRefused);
    return;
  }
  RunSeed::next = *seed;  // this run only: a later run draws its own track again
  SendScreenMessage(world(), GameConstants::ACTIVATE_TRACK_CODE_DIALOG, false);
  if (MainMenuPanelController* menu = mainMenuPanelController.Get()) menu->OnPlayButtonClick();
}

void TrackCodeDialogController::OnCloseButtonClick() {
  PlayButtonClick();
  SendScreenMessage(world(), GameConstants::ACTIVATE_TRACK_CODE_DIALOG, false);
}

// The field shows what is typed, with a caret.
void TrackCodeDialogController::Show() {
  if (Text* t = fieldText.Get()) t->SetText(typed_ + "_");
}

}  // namespace wopple
