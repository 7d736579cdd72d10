#pragma once
#include <memory>
#include <vector>

#include "balls/BallLooks.h"
#include "shared/GameConstants.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"

namespace wopple {

// Decides how the track and the chosen ball look: draws a track theme onto the two shared track
// materials and gives the world its sky and fog in the theme's colours for the look the player
// chose (again whenever the look changes), puts a fresh copy of the chosen ball's mesh into both preview scenes, and applies the
// ball's trail texture and splash colour to the shared materials, keeping its explosion colour for
// the crash effects. At start it also loads the chosen ball from the store.
class ThemeManager : public Behaviour {
 public:
  static constexpr int LAYER_ID_BALLS = 12;   // the ball behind the ball collection, every part of it
  static constexpr int LAYER_ID_PLAYER = 9;   // the ball behind the main menu, its top object only

  static ThemeManager* Instance() { return instance; }

  Color BallExplosionColor() const { return ballExplosionColor; }
  void ChangePlatformTheme();
  // Puts theme `i` (an index into PlatformThemes) on the track and in the sky (a replay shows
  // the one its run had); the one drawn last, -1 before any.
  void UsePlatformTheme(size_t i);
  int CurrentPlatformTheme() const { return currentTheme; }
  void ChangeBallsScreenBall(int ballIndex);
  void ChangeMainMenuScreenBall(int ballIndex);
  static void ChangeLayerRecursively(Transform& parent);

  const std::vector<PlatformTheme>& PlatformThemes() const { return platformThemes; }
  const std::vector<UIBalls>& UiBalls() const { return uiBalls; }

  void Awake() override;
  void Start() override;
  void LateUpdate() override { ApplySky(); }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

  // Content keeps the records as parallel lists, one entry per theme and one per ball index.
  static void DeclareFields(FieldList<ThemeManager>& f) {
    f.Add("lightMat", &ThemeManager::lightMat)
        .Add("darkMat", &ThemeManager::darkMat)
        .Add("platformThemeLightColors", &ThemeManager::platformThemeLightColors)
        .Add("platformThemeDarkColors", &ThemeManager::platformThemeDarkColors)
        .Add("platformThemeLightSkies", &ThemeManager::platformThemeLightSkies)
        .Add("platformThemeDarkSkies", &ThemeManager::platformThemeDarkSkies)
        .Add("mainMenuBallParent", &ThemeManager::mainMenuBallParent)
        .Add("ballsBallParent", &ThemeManager::ballsBallParent)
        .Add("trailMaterial", &ThemeManager::trailMaterial)
        .Add("splashMat", &ThemeManager::splashMat)
        .Add("uiBallPrefs", &ThemeManager::uiBallPrefs)
        .Exactly(GameConstants::BALL_COUNT)
        .Add("uiBallTrailTextures", &ThemeManager::uiBallTrailTextures)
        .Exactly(GameConstants::BALL_COUNT)
        .Add("uiBallSplashColors", &ThemeManager::uiBallSplashColors)
        .Exactly(GameConstants::BALL_COUNT);
  }

 private:
  // The steps both previews share once the copy is in place: trail texture, splash and explosion.
  void ApplyBallColours(const UIBalls& look);
  // The current theme's sky in the current look, on the scene's RenderSettings and the main
  // camera's background, when either has changed since it was last put there.
  void ApplySky();
  const UIBalls* LookOf(int ballIndex) const;
  GameObject& PlaceCopyOfPreviewMesh(const UIBalls& look, GameObject& parent, int layer);

  friend void ResetClassWideState();  // empties the slot when a scene loads
  static inline ThemeManager* instance = nullptr;
  Color ballExplosionColor{0, 0, 0, 0};
  std::shared_ptr<Material> lightMat;
  std::shared_ptr<Material> darkMat;
  std::vector<PlatformTheme> platformThemes;
  int currentTheme = -1;
  int skyTheme = -1;  // the theme and look the sky was last given
  bool skyLight = false;
  ObjectRef mainMenuBallParent;
  ObjectRef ballsBallParent;
  std::shared_ptr<Material> trailMaterial;
  std::shared_ptr<Material> splashMat;
  std::vector<UIBalls> uiBalls;

  std::vector<std::shared_ptr<Texture>> platformThemeLightColors;
  std::vector<std::shared_ptr<Texture>> platformThemeDarkColors;
  std::vector<SkyColours> platformThemeLightSkies;
  std::vector<SkyColours> platformThemeDarkSkies;
  std::vector<const Prototype*> uiBallPrefs;
  std::vector<std::shared_ptr<Texture>> uiBallTrailTextures;
  std::vector<Color> uiBallSplashColors;
};

}  // namespace wopple
