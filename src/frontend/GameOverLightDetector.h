#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

// The results panel's look. The settings dialog re-applies it when the player switches the look
// over the panel.
class GameOverLightDetector : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings();

  static void DeclareFields(FieldList<GameOverLightDetector>& f) {
    using D = GameOverLightDetector;
    f.Add("ballsBtnImage", &D::ballsBtnImage)
        .Add("settingsBtnImage", &D::settingsBtnImage)
        .Add("shareBtnImage", &D::shareBtnImage)
        .Add("leaderboardBtnImage", &D::leaderboardBtnImage)
        .Add("rateBtnImage", &D::rateBtnImage)
        .Add("diamondsContainerImage", &D::diamondsContainerImage)
        .Add("missionContainerImage", &D::missionContainerImage)
        .Add("earnDiamondsContainerImage", &D::earnDiamondsContainerImage)
        .Add("currentScoreText", &D::currentScoreText)
        .Add("bestScoreText", &D::bestScoreText)
        .Add("diamondsText", &D::diamondsText)
        .Add("earnDiamondsLbl", &D::earnDiamondsLbl)
        .Add("missionDescText", &D::missionDescText)
        .Add("darkBallsSprite", &D::darkBallsSprite)
        .Add("darkSettingsSprite", &D::darkSettingsSprite)
        .Add("darkShareSprite", &D::darkShareSprite)
        .Add("darkLeaderboardSprite", &D::darkLeaderboardSprite)
        .Add("darkRateSprite", &D::darkRateSprite)
        .Add("darkDiamondContainerSprite", &D::darkDiamondContainerSprite)
        .Add("darkMissionContainerSprite", &D::darkMissionContainerSprite)
        .Add("darkEarnDiamindsContainerSprite", &D::darkEarnDiamindsContainerSprite)
        .Add("lightBallsSprite", &D::lightBallsSprite)
        .Add("lightSettingsSprite", &D::lightSettingsSprite)
        .Add("lightShareSprite", &D::lightShareSprite)
        .Add("lightLeaderboardSprite", &D::lightLeaderboardSprite)
        .Add("lightRateSprite", &D::lightRateSprite)
        .Add("lightDiamondContainerSprite", &D::lightDiamondContainerSprite)
        .Add("lightMissionContainerSprite", &D::lightMissionContainerSprite)
        .Add("lightEarnDiamindsContainerSprite", &D::lightEarnDiamindsContainerSprite)
        // Every row must be wired but the balance's box: the balance may sit in the balls button.
        .AllRequired({"diamondsContainerImage", "darkDiamondContainerSprite", "lightDiamondContainerSprite"});
  }

 private:
  Ref<Image> ballsBtnImage;
  Ref<Image> settingsBtnImage;
  Ref<Image> shareBtnImage;
  Ref<Image> leaderboardBtnImage;
  Ref<Image> rateBtnImage;  // the rate button takes the look like its neighbours
  Ref<Image> diamondsContainerImage;
  Ref<Image> missionContainerImage;
  Ref<Image> earnDiamondsContainerImage;
  Ref<Text> currentScoreText;
  Ref<Text> bestScoreText;
  Ref<Text> diamondsText;
  Ref<Text> earnDiamondsLbl;
  Ref<Text> missionDescText;
  std::shared_ptr<Sprite> darkBallsSprite;
  std::shared_ptr<Sprite> darkSettingsSprite;
  std::shared_ptr<Sprite> darkShareSprite;
  std::shared_ptr<Sprite> darkLeaderboardSprite;
  std::shared_ptr<Sprite> darkRateSprite;
  std::shared_ptr<Sprite> darkDiamondContainerSprite;
  std::shared_ptr<Sprite> darkMissionContainerSprite;
  // "Diaminds": the two fields keep their old spelling, which content names them by.
  std::shared_ptr<Sprite> darkEarnDiamindsContainerSprite;
  std::shared_ptr<Sprite> lightBallsSprite;
  std::shared_ptr<Sprite> lightSettingsSprite;
  std::shared_ptr<Sprite> lightShareSprite;
  std::shared_ptr<Sprite> lightLeaderboardSprite;
  std::shared_ptr<Sprite> lightRateSprite;
  std::shared_ptr<Sprite> lightDiamondContainerSprite;
  std::shared_ptr<Sprite> lightMissionContainerSprite;
  std::shared_ptr<Sprite> lightEarnDiamindsContainerSprite;
};

}  // namespace wopple
