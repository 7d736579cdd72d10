#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

// The quit dialog's look, applied each time the dialog opens.
class QuitLightModeDetector : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings();

  static void DeclareFields(FieldList<QuitLightModeDetector>& f) {
    using D = QuitLightModeDetector;
    f.Add("dialogImage", &D::dialogImage)
        .Add("closeBtnImage", &D::closeBtnImage)
        .Add("quitGameBtnImage", &D::quitGameBtnImage)
        .Add("quitLbl", &D::quitLbl)
        .Add("quitMessageLbl", &D::quitMessageLbl)
        .Add("darkDialogSprite", &D::darkDialogSprite)
        .Add("darkCloseBtnSprite", &D::darkCloseBtnSprite)
        .Add("darkQuitGameBtnSprite", &D::darkQuitGameBtnSprite)
        .Add("lightDialogSprite", &D::lightDialogSprite)
        .Add("lightCloseBtnSprite", &D::lightCloseBtnSprite)
        .Add("lightQuitGameBtnSprite", &D::lightQuitGameBtnSprite)
        .AllRequired();  // every row of the table needs its element and both sprites
  }

 private:
  Ref<Image> dialogImage;
  Ref<Image> closeBtnImage;
  Ref<Image> quitGameBtnImage;
  Ref<Text> quitLbl;
  Ref<Text> quitMessageLbl;
  std::shared_ptr<Sprite> darkDialogSprite;
  std::shared_ptr<Sprite> darkCloseBtnSprite;
  std::shared_ptr<Sprite> darkQuitGameBtnSprite;
  std::shared_ptr<Sprite> lightDialogSprite;
  std::shared_ptr<Sprite> lightCloseBtnSprite;
  std::shared_ptr<Sprite> lightQuitGameBtnSprite;
};

}  // namespace wopple
