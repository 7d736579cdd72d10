#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

// The main menu's look, and the world's behind it. It applies on every activation of the menu;
// on the menu's object it must come after MainMenuPanelController, whose activation loads the
// stored look first, so the first menu after a start already shows the stored look.
class MainMenuLightDetector : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings();

  static void DeclareFields(FieldList<MainMenuLightDetector>& f) {
    using D = MainMenuLightDetector;
    f.Add("woppleTitleImage", &D::woppleTitleImage)
        .Add("ballTitleImage", &D::ballTitleImage)
        .Add("ballsBtnImage", &D::ballsBtnImage)
        .Add("settingsBtnImage", &D::settingsBtnImage)
        .Add("shareBtnImage", &D::shareBtnImage)
        .Add("leaderboardBtnImage", &D::leaderboardBtnImage)
        .Add("rateBtnImage", &D::rateBtnImage)
        .Add("tapToStartContainerImage", &D::tapToStartContainerImage)
        .Add("diamondsContainerImage", &D::diamondsContainerImage)
        .Add("instructionsSliderImage", &D::instructionsSliderImage)
        .Add("instructionsHandImage", &D::instructionsHandImage)
        .Add("bestScoreLbl", &D::bestScoreLbl)
        .Add("bestScoreText", &D::bestScoreText)
        .Add("diamondsText", &D::diamondsText)
        .Add("tapToStartLbl", &D::tapToStartLbl)
        .Add("warpBigEffectParticle", &D::warpBigEffectParticle)
        .Add("groundMat", &D::groundMat)
        .Add("wallJumpMat", &D::wallJumpMat)
        .Add("darkWoppleTitleSprite", &D::darkWoppleTitleSprite)
        .Add("darkBallTitleSprite", &D::darkBallTitleSprite)
        .Add("darkBallsSprite", &D::darkBallsSprite)
        .Add("darkSettingsSprite", &D::darkSettingsSprite)
        .Add("darkShareSprite", &D::darkShareSprite)
        .Add("darkLeaderboardSprite", &D::darkLeaderboardSprite)
        .Add("darkRateSprite", &D::darkRateSprite)
        .Add("darkTapToStartContainerSprite", &D::darkTapToStartContainerSprite)
        .Add("darkDiamondContainerSprite", &D::darkDiamondContainerSprite)
        .Add("darkInstructionsSliderSprite", &D::darkInstructionsSliderSprite)
        .Add("darkInstructionsHandSprite", &D::darkInstructionsHandSprite)
        .Add("lightWoppleTitleSprite", &D::lightWoppleTitleSprite)
        .Add("lightBallTitleSprite", &D::lightBallTitleSprite)
        .Add("lightBallsSprite", &D::lightBallsSprite)
        .Add("lightSettingsSprite", &D::lightSettingsSprite)
        .Add("lightShareSprite", &D::lightShareSprite)
        .Add("lightLeaderboardSprite", &D::lightLeaderboardSprite)
        .Add("lightRateSprite", &D::lightRateSprite)
        .Add("lightTapToStartContainerSprite", &D::lightTapToStartContainerSprite)
        .Add("lightDiamondContainerSprite", &D::lightDiamondContainerSprite)
        .Add("lightInstructionsSliderSprite", &D::lightInstructionsSliderSprite)
        .Add("lightInstructionsHandSprite", &D::lightInstructionsHandSprite)
        // Every row must be wired but two: the title may be one plate (no ball title of its own),
        // and the world may have no ground of its own (the track takes its theme's colours).
        .AllRequired({"ballTitleImage", "darkBallTitleSprite", "lightBallTitleSprite", "groundMat"});
  }

 private:
  Ref<Image> woppleTitleImage;
  Ref<Image> ballTitleImage;
  Ref<Image> ballsBtnImage;
  Ref<Image> settingsBtnImage;
  Ref<Image> shareBtnImage;
  Ref<Image> leaderboardBtnImage;
  Ref<Image> rateBtnImage;  // the rate button takes the look like its neighbours
  Ref<Image> tapToStartContainerImage;
  Ref<Image> diamondsContainerImage;
  Ref<Image> instructionsSliderImage;
  Ref<Image> instructionsHandImage;
  Ref<Text> bestScoreLbl;
  Ref<Text> bestScoreText;
  Ref<Text> diamondsText;
  Ref<Text> tapToStartLbl;
  Ref<ParticleSystem> warpBigEffectParticle;
  std::shared_ptr<Material> groundMat;
  std::shared_ptr<Material> wallJumpMat;
  std::shared_ptr<Sprite> darkWoppleTitleSprite;
  std::shared_ptr<Sprite> darkBallTitleSprite;
  std::shared_ptr<Sprite> darkBallsSprite;
  std::shared_ptr<Sprite> darkSettingsSprite;
  std::shared_ptr<Sprite> darkShareSprite;
  std::shared_ptr<Sprite> darkLeaderboardSprite;
  std::shared_ptr<Sprite> darkRateSprite;
  std::shared_ptr<Sprite> darkTapToStartContainerSprite;
  std::shared_ptr<Sprite> darkDiamondContainerSprite;
  std::shared_ptr<Sprite> darkInstructionsSliderSprite;
  std::shared_ptr<Sprite> darkInstructionsHandSprite;
  std::shared_ptr<Sprite> lightWoppleTitleSprite;
  std::shared_ptr<Sprite> lightBallTitleSprite;
  std::shared_ptr<Sprite> lightBallsSprite;
  std::shared_ptr<Sprite> lightSettingsSprite;
  std::shared_ptr<Sprite> lightShareSprite;
  std::shared_ptr<Sprite> lightLeaderboardSprite;
  std::shared_ptr<Sprite> lightRateSprite;
  std::shared_ptr<Sprite> lightTapToStartContainerSprite;
  std::shared_ptr<Sprite> lightDiamondContainerSprite;
  std::shared_ptr<Sprite> lightInstructionsSliderSprite;
  std::shared_ptr<Sprite> lightInstructionsHandSprite;
};

}  // namespace wopple
