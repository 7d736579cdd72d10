#include "balls/ThemeManager.h"

#include <spdlog/spdlog.h>

#include "balls/PreviewBalls.h"
#include "shared/DataStorage.h"
#include "shared/GameManager.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace wopple {

namespace {

// A live object, not one already on its way out this frame.
GameObject* Existing(const ObjectRef& ref) {
  GameObject* o = ref.Get();
  return o && !o->IsDestroying() ? o : nullptr;
}

}  // namespace

void ThemeManager::Awake() {
  instance = this;
  // The records come from parallel lists; a list that falls short gives fewer records, and the
  // shortfall is reported once here rather than at every ball change.
  const size_t themes = std::min({platformThemeLightColors.size(), platformThemeDarkColors.size(),
                                   platformThemeLightSkies.size(), platformThemeDarkSkies.size()});
  if (platformThemeLightColors.size() != themes || platformThemeDarkColors.size() != themes ||
      platformThemeLightSkies.size() != themes || platformThemeDarkSkies.size() != themes)
    spdlog::error("ThemeManager: platformThemeLightColors has {} entries, platformThemeDarkColors {}, "
                  "platformThemeLightSkies {}, platformThemeDarkSkies {}; using {}",
                  platformThemeLightColors.size(), platformThemeDarkColors.size(), platformThemeLightSkies.size(),
                  platformThemeDarkSkies.size(), themes);
  platformThemes.clear();
  for (size_t i = 0; i < themes; ++i)
    platformThemes.push_back({platformThemeLightColors[i], platformThemeDarkColors[i], platformThemeLightSkies[i],
                              platformThemeDarkSkies[i]});

  const size_t balls = std::min({uiBallPrefs.size(), uiBallTrailTextures.size(), uiBallSplashColors.size()});
  if (uiBallPrefs.size() != balls || uiBallTrailTextures.size() != balls || uiBallSplashColors.size() != balls)
    spdlog::error("ThemeManager: uiBallPrefs has {} entries, uiBallTrailTextures {}, uiBallSplashColors {}; using {}",
                  uiBallPrefs.size(), uiBallTrailTextures.size(), uiBallSplashColors.size(), balls);
  uiBalls.clear();
  for (size_t i = 0; i < balls; ++i) uiBalls.push_back({uiBallPrefs[i], uiBallTrailTextures[i], uiBallSplashColors[i]});
}

void ThemeManager::Start() {
  ChangePlatformTheme();
  GameManager* game = GameManager::Instance();
  if (game) game->SelectedBallIndex(DataStorage::RetrieveSelectedBallIndex());
  const int ball = game ? game->SelectedBallIndex() : 0;
  ChangeBallsScreenBall(ball);
  ChangeMainMenuScreenBall(ball);
}

void ThemeManager::ChangePlatformTheme() {
  if (platformThemes.empty()) {
    spdlog::error("ThemeManager: no track themes to choose from");
    return;
  }
  // The same theme may come twice in a row.
  UsePlatformTheme(static_cast<size_t>(world().random().Range(0, static_cast<int>(platformThemes.size()))));
}

void ThemeManager::UsePlatformTheme(size_t i) {
  if (i >= platformThemes.size()) return;  // a replay from other content
  const PlatformTheme& theme = platformThemes[i];
  if (lightMat) lightMat->mainTexture = theme.lightColor;
  if (darkMat) darkMat->mainTexture = theme.darkColor;
  currentTheme = static_cast<int>(i);
  ApplySky();
}

void ThemeManager::ApplySky() {
  const GameManager* game = GameManager::Instance();
  const bool light = game && game->IsLightMode();
  if (currentTheme < 0 || (currentTheme == skyTheme && light == skyLight)) return;
  const PlatformTheme& theme = platformThemes[static_cast<size_t>(currentTheme)];
  const SkyColours& sky = light ? theme.lightSky : theme.darkSky;
  if (RenderSettings* settings = RenderSettings::Find(world())) {
    settings->fogColor = sky.horizon;
    settings->skyTopColor = sky.top;
    settings->skyBottomColor = sky.bottom;
  }
  // The sky below the horizon's haze is the camera's clear.
  if (Camera* camera = Camera::Main(world())) camera->backgroundColor = sky.bottom;
  skyTheme = currentTheme;
  skyLight = light;
}

const UIBalls* ThemeManager::LookOf(int ballIndex) const {
  if (ballIndex < 0 || ballIndex >= static_cast<int>(uiBalls.size()) || !uiBalls[static_cast<size_t>(ballIndex)].ballPref) {
    spdlog::error("ThemeManager: no preview look for ball {} ({} known)", ballIndex, uiBalls.size());
    return nullptr;
  }
  return &uiBalls[static_cast<size_t>(ballIndex)];
}

GameObject& ThemeManager::PlaceCopyOfPreviewMesh(const UIBalls& look, GameObject& parent, int layer) {
  // Made at the template's own position and rotation and put under the preview ball keeping that
  // pose, then centred on the ball at the height it came with.
  GameObject& copy = world().Instantiate(*look.ballPref);
  copy.SetLayer(layer);
  copy.transform().SetParent(&parent.transform(), true);
  copy.transform().SetLocalPosition({0, copy.transform().localPosition().y, 0});
  return copy;
}

void ThemeManager::ChangeBallsScreenBall(int ballIndex) {
  const UIBalls* look = LookOf(ballIndex);
  GameObject* parent = Existing(ballsBallParent);
  if (!look || !parent) return;
  GameObject& copy = PlaceCopyOfPreviewMesh(*look, *parent, LAYER_ID_BALLS);
  ChangeLayerRecursively(copy.transform());
  if (auto* ball = parent->GetComponent<BallsPlayerController>()) ball->UpdateBallMesh(copy);
  ApplyBallColours(*look);
}

void ThemeManager::ChangeMainMenuScreenBall(int ballIndex) {
  // Once the first run has started the main-menu scene is gone, and nothing here happens.
  GameObject* parent = Existing(mainMenuBallParent);
  if (!parent) return;
  const UIBalls* look = LookOf(ballIndex);
  if (!look) return;
  GameObject& copy = PlaceCopyOfPreviewMesh(*look, *parent, LAYER_ID_PLAYER);  // its parts keep their own layers
  if (auto* ball = parent->GetComponent<UIBallController>()) ball->UpdateBallMesh(copy);
  ApplyBallColours(*look);
}

void ThemeManager::ChangeLayerRecursively(Transform& parent) {
  for (Transform* child : parent.children()) {
    child->gameObject().SetLayer(LAYER_ID_BALLS);
    ChangeLayerRecursively(*child);
  }
}

void ThemeManager::ApplyBallColours(const UIBalls& look) {
  if (trailMaterial) trailMaterial->mainTexture = look.trailTexture;
  if (splashMat) splashMat->color = look.splashColor;
  ballExplosionColor = look.splashColor;
}

}  // namespace wopple
