/*
 * Fills the settings controls from the current state on each enable and carries the player's
 * changes to where they take effect. Awake binds the handlers once and finds the dialog's skin,
 * which Init then relies on. Sound, volume and look changes go both to a live manager, so they are
 * noticed at once, and to DataStorage; the ghost switch goes to storage alone. Managers are looked
 * up at each use, and whatever is absent is skipped.
 */
#include "frontend/SettingsDialogController.h"

#include <cmath>

#include "shared/DataStorage.h"
#include "shared/GameConstants.h"
#include "shared/GameManager.h"
#include "shared/ScreenMessage.h"
#include "frontend/SkinSteps.h"
#include "shared/MissionManager.h"
#include "shared/PanelWiring.h"
#include "shared/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/os/UrlOpener.h"
#include "services/GameLinks.h"

namespace wopple {

namespace {
// Gives 0 when there is no mission manager, which matches neither of the missions tested in this
// dialog.
int CurrentMission() {
  const MissionManager* missions = MissionManager::Instance();
  return missions ? missions->CurrentMissionNumber() : 0;
}

// Rounds to the nearest whole step instead of cutting off, so a volume that Init divided down
// comes back as the same number. Were the full volume 100, 0.456 would give 46, not 45.
int Percent(float value) { return static_cast<int>(std::lround(value * GameConstants::FULL_VOLUME)); }

// One table serves both DeclareButtons and BindButtons, so the declared paths and the bound
// handlers cannot drift apart.
const std::array<PanelButton<SettingsDialogController>, 3> kButtons{{
    {"Dialog/Close", &SettingsDialogController::OnCloseButtonClick},
    {"Dialog/Like", &SettingsDialogController::OnFacebookLikeButtonClick},
    {"Dialog/Rate", &SettingsDialogController::OnRateGameButtonClick},
}};
}  // namespace

void SettingsDialogController::DeclareFields(FieldList<SettingsDialogController>& f) {
  using C = SettingsDialogController;
  f.Add("soundToggle", &C::soundToggle)
      .Add("ghostToggle", &C::ghostToggle)
      .Add("lightModeToggle", &C::lightModeToggle)
      .Add("musicSlider", &C::musicSlider)
      .Add("effectsSlider", &C::effectsSlider)
      .Add("mainMenuLightDetector", &C::mainMenuLightDetector)
      .Add("gameOverLightDetector", &C::gameOverLightDetector)
      .Add("gameOverPanelController", &C::gameOverPanelController);
  DeclareButtons(f, kButtons);
}

void SettingsDialogController::Awake() {
  settingsLightModeDetector = gameObject().GetComponent<SettingsLightModeDetector>();
  // The switches answer the player's own changes only; Init sets them without a report.
  if (Toggle* t = soundToggle.Get()) t->onValueChanged = [this](bool) { OnSoundToggleClick(); };
  if (Toggle* t = ghostToggle.Get()) t->onValueChanged = [this](bool) { OnGhostToggleClick(); };
  if (Toggle* t = lightModeToggle.Get()) t->onValueChanged = [this](bool) { OnLightModeToggleClick(); };
  // Each slider reports twice: changes while it moves only reach the sound manager, and the commit
  // also writes to storage, which spares a write for every step of a drag.
  if (Slider* s = musicSlider.Get()) {
    s->onValueChanged = [this](float v) { OnMusicVolumeChanged(v); };
    s->onValueCommitted = [this](float v) { OnMusicVolumeCommitted(v); };
  }
  if (Slider* s = effectsSlider.Get()) {
    s->onValueChanged = [this](float v) { OnEffectsVolumeChanged(v); };
    s->onValueCommitted = [this](float v) { OnEffectsVolumeCommitted(v); };
  }
  BindButtons(*this, kButtons);
}

// Runs on every enable. If these setters notified, merely opening the dialog would play clicks,
// write settings back and could count as the switch that the light mode mission asks for.
void SettingsDialogController::Init() {
  if (Toggle* t = lightModeToggle.Get()) t->SetIsOnWithoutNotify(LightModeOn());
  if (SettingsLightModeDetector* skin = settingsLightModeDetector.Get()) skin->ApplyLightModeSettings();
  if (Toggle* t = soundToggle.Get())
    if (const SoundManager* sound = SoundManager::Instance()) t->SetIsOnWithoutNotify(sound->EnableSound());
  // Read from storage, since no manager here holds the ghost setting; a value other than GAME_ON
  // shows as off.
  if (Toggle* t = ghostToggle.Get()) t->SetIsOnWithoutNotify(DataStorage::RetrieveEnableGhost() == GameConstants::GAME_ON);
  // The reverse of Percent: were the full volume 100, a stored 40 would put the slider at 0.4.
  // Without a sound manager the sliders stay as they are.
  if (const SoundManager* sound = SoundManager::Instance()) {
    const float full = GameConstants::FULL_VOLUME;
    if (Slider* s = musicSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(sound->MusicVolume()) / full);
    if (Slider* s = effectsSlider.Get()) s->SetValueWithoutNotify(static_cast<float>(sound->EffectsVolume()) / full);
  }
}

void SettingsDialogController::OnMusicVolumeChanged(float value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->MusicVolume(Percent(value));
}

void SettingsDialogController::OnEffectsVolumeChanged(float value) {
  if (SoundManager* sound = SoundManager::Instance()) sound->EffectsVolume(Percent(value));
}

void SettingsDialogController::OnMusicVolumeCommitted(float value) {
  // Applied once more before storing, so the manager and the storage end on the same number even
  // if no change was reported just before the commit.
  OnMusicVolumeChanged(value);
  DataStorage::StoreMusicVolume(Percent(value));
}

void SettingsDialogController::OnEffectsVolumeCommitted(float value) {
  OnEffectsVolumeChanged(value);
  DataStorage::StoreEffectsVolume(Percent(value));
  PlayClick();
}

void SettingsDialogController::OnSoundToggleClick() {
  SoundManager* sound = SoundManager::Instance();
  // The handler reads the switch itself, not the value reported to it; a missing switch counts as
  // off.
  const bool on = soundToggle && soundToggle->isOn();
  // Switching on is confirmed by a click, so the switch opens for it first; switching off is silent.
  if (sound) sound->EnableSound(true);
  if (on) {
    if (sound) sound->PlayButtonClickSound();
    DataStorage::StoreEnableSound(GameConstants::GAME_ON);
  } else {
    DataStorage::StoreEnableSound(GameConstants::GAME_OFF);
  }
  // Settles the real state last. When switching off, this undoes the opening above, and nothing
  // has been played in between.
  if (sound) sound->EnableSound(on);
}

void SettingsDialogController::OnGhostToggleClick() {
  PlayClick();
  // Only stored: the next run reads it as it starts, and a ghost already rolling finishes its run.
  const bool on = ghostToggle && ghostToggle->isOn();
  DataStorage::StoreEnableGhost(on ? GameConstants::GAME_ON : GameConstants::GAME_OFF);
}

void SettingsDialogController::OnLightModeToggleClick() {
  PlayClick();
  const bool light = lightModeToggle && lightModeToggle->isOn();
  DataStorage::StoreEnableLightMode(light ? GameConstants::GAME_ON : GameConstants::GAME_OFF);
  // Must come before the skins are applied below: they ask LightModeOn, which reads this flag and
  // not the storage, and would otherwise repaint the old look.
  if (GameManager* game = GameManager::Instance()) game->IsLightMode(light);
  // Mission 10 asks only that the look be switched, either way.
  if (MissionManager* missions = MissionManager::Instance(); missions && CurrentMission() == MissionManager::USE_LIGHT_MODE_MISSION)
    missions->UseLightModeGame(true);
  // The dialog, the menu and the results panel change at once, and the world with the first two;
  // every other panel takes the new look when it next opens.
  if (SettingsLightModeDetector* skin = settingsLightModeDetector.Get()) skin->ApplyLightModeSettings();
  // Asked directly, because a skin otherwise applies itself only on its own activation, and a
  // panel that is already open gets none.
  if (MainMenuLightDetector* skin = mainMenuLightDetector.Get()) skin->ApplyLightModeSettings();
  if (GameOverLightDetector* skin = gameOverLightDetector.Get()) skin->ApplyLightModeSettings();
}

void SettingsDialogController::OnFacebookLikeButtonClick() {
  PlayClick();
  // The tap counts for mission 17: the game cannot see whether the page is really liked.
  if (MissionManager* missions = MissionManager::Instance(); missions && CurrentMission() == MissionManager::LIKE_US_ON_FACEBOOK_MISSION)
    missions->FacebookLike(true);
  Open(GameLinks::Current().facebook);
}

void SettingsDialogController::OnRateGameButtonClick() {
  PlayClick();
  OpenStorePage(world());
}

void SettingsDialogController::OnCloseButtonClick() {
  PlayClick();
  // The two missions met in this dialog are checked by the results panel; the back key skips this.
  const int mission = CurrentMission();
  if (mission == MissionManager::USE_LIGHT_MODE_MISSION || mission == MissionManager::LIKE_US_ON_FACEBOOK_MISSION)
    if (GameOverPanelController* results = gameOverPanelController.Get()) results->CheckForMissionCompletion();
  // Sent last, after any mission check; the controller asks for the dialog to be closed and does
  // not switch its own object off.
  SendScreenMessage(world(), GameConstants::ACTIVATE_SETTINGS_DIALOG, false);
}

void SettingsDialogController::PlayClick() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonClickSound();
}

// Without a UrlOpener in the world no page opens, though the click has played and the mission has
// been counted by then.
void SettingsDialogController::Open(const std::string& url) {
  if (UrlOpener* opener = world().GetService<UrlOpener>()) opener->OpenURL(url);
}

}  // namespace wopple
