#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

// The settings dialog's look, and the world's behind it, so a switch in the dialog recolours
// the world in the same frame.
class SettingsLightModeDetector : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings();

  static void DeclareFields(FieldList<SettingsLightModeDetector>& f) {
    using D = SettingsLightModeDetector;
    f.Add("dialogImage", &D::dialogImage)
        .Add("closeBtnImage", &D::closeBtnImage)
        .Add("soundOnImage", &D::soundOnImage)
        .Add("soundOffImage", &D::soundOffImage)
        .Add("darkModeImage", &D::darkModeImage)
        .Add("lightModeImage", &D::lightModeImage)
        .Add("fbLikeImage", &D::fbLikeImage)
        .Add("rateGameImage", &D::rateGameImage)
        .Add("settingsLbl", &D::settingsLbl)
        .Add("soundLbl", &D::soundLbl)
        .Add("lightLbl", &D::lightLbl)
        .Add("likeLbl", &D::likeLbl)
        .Add("rateGameLbl", &D::rateGameLbl)
        .Add("warpBigEffectParticle", &D::warpBigEffectParticle)
        .Add("groundMat", &D::groundMat)
        .Add("wallJumpMat", &D::wallJumpMat)
        .Add("darkDialogSprite", &D::darkDialogSprite)
        .Add("darkCloseBtnSprite", &D::darkCloseBtnSprite)
        .Add("darkSoundOnSprite", &D::darkSoundOnSprite)
        .Add("darkSoundOffSprite", &D::darkSoundOffSprite)
        .Add("darkDarkModeSprite", &D::darkDarkModeSprite)
        .Add("darkLightModeSprite", &D::darkLightModeSprite)
        .Add("darkFBLikeSprite", &D::darkFBLikeSprite)
        .Add("darkRateGameSprite", &D::darkRateGameSprite)
        .Add("lightDialogSprite", &D::lightDialogSprite)
        .Add("lightCloseBtnSprite", &D::lightCloseBtnSprite)
        .Add("lightSoundOnSprite", &D::lightSoundOnSprite)
        .Add("lightSoundOffSprite", &D::lightSoundOffSprite)
        .Add("lightDarkModeSprite", &D::lightDarkModeSprite)
        .Add("lightLightModeSprite", &D::lightLightModeSprite)
        .Add("lightFBLikeSprite", &D::lightFBLikeSprite)
        .Add("lightRateGameSprite", &D::lightRateGameSprite)
        // Every row must be wired but the ground: the world may have none of its own (the track
        // takes its theme's colours).
        .AllRequired({"groundMat"});
  }

 private:
  Ref<Image> dialogImage;
  Ref<Image> closeBtnImage;
  Ref<Image> soundOnImage;
  Ref<Image> soundOffImage;
  Ref<Image> darkModeImage;
  Ref<Image> lightModeImage;
  Ref<Image> fbLikeImage;
  Ref<Image> rateGameImage;
  Ref<Text> settingsLbl;
  Ref<Text> soundLbl;
  Ref<Text> lightLbl;
  Ref<Text> likeLbl;
  Ref<Text> rateGameLbl;
  Ref<ParticleSystem> warpBigEffectParticle;
  std::shared_ptr<Material> groundMat;
  std::shared_ptr<Material> wallJumpMat;
  std::shared_ptr<Sprite> darkDialogSprite;
  std::shared_ptr<Sprite> darkCloseBtnSprite;
  std::shared_ptr<Sprite> darkSoundOnSprite;
  std::shared_ptr<Sprite> darkSoundOffSprite;
  std::shared_ptr<Sprite> darkDarkModeSprite;
  std::shared_ptr<Sprite> darkLightModeSprite;
  std::shared_ptr<Sprite> darkFBLikeSprite;
  std::shared_ptr<Sprite> darkRateGameSprite;
  std::shared_ptr<Sprite> lightDialogSprite;
  std::shared_ptr<Sprite> lightCloseBtnSprite;
  std::shared_ptr<Sprite> lightSoundOnSprite;
  std::shared_ptr<Sprite> lightSoundOffSprite;
  std::shared_ptr<Sprite> lightDarkModeSprite;
  std::shared_ptr<Sprite> lightLightModeSprite;
  std::shared_ptr<Sprite> lightFBLikeSprite;
  std::shared_ptr<Sprite> lightRateGameSprite;
};

}  // namespace wopple
