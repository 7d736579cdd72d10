#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

// The in-run HUD's look: its two boxes and three lines. Applied on every activation, so a look
// switched in the settings dialog reaches the HUD at the next run.
class HUDLightModeDetector : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings();

  static void DeclareFields(FieldList<HUDLightModeDetector>& f) {
    using D = HUDLightModeDetector;
    f.Add("diamondsContainerImage", &D::diamondsContainerImage)
        .Add("missionContainerImage", &D::missionContainerImage)
        .Add("missionDescText", &D::missionDescText)
        .Add("diamondsText", &D::diamondsText)
        .Add("currentScoreText", &D::currentScoreText)
        .Add("darkDiamondContainerSprite", &D::darkDiamondContainerSprite)
        .Add("darkMissionContainerSprite", &D::darkMissionContainerSprite)
        .Add("lightDiamondContainerSprite", &D::lightDiamondContainerSprite)
        .Add("lightMissionContainerSprite", &D::lightMissionContainerSprite)
        .AllRequired();  // every row of the table needs its element and both sprites
  }

 private:
  Ref<Image> diamondsContainerImage;
  Ref<Image> missionContainerImage;
  Ref<Text> missionDescText;
  Ref<Text> diamondsText;
  Ref<Text> currentScoreText;
  std::shared_ptr<Sprite> darkDiamondContainerSprite;
  std::shared_ptr<Sprite> darkMissionContainerSprite;
  std::shared_ptr<Sprite> lightDiamondContainerSprite;
  std::shared_ptr<Sprite> lightMissionContainerSprite;
};

}  // namespace wopple
