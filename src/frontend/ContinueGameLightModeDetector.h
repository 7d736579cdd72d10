#pragma once
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

// The continue dialog's look, applied each time the dialog opens.
class ContinueGameLightModeDetector : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings();

  static void DeclareFields(FieldList<ContinueGameLightModeDetector>& f) {
    using D = ContinueGameLightModeDetector;
    f.Add("dialogImage", &D::dialogImage)
        .Add("noThanksBtnImage", &D::noThanksBtnImage)
        .Add("continueGameLbl", &D::continueGameLbl)
        .Add("darkDialogSprite", &D::darkDialogSprite)
        .Add("darkNoThanksBtnSprite", &D::darkNoThanksBtnSprite)
        .Add("lightDialogSprite", &D::lightDialogSprite)
        .Add("lightNoThanksBtnSprite", &D::lightNoThanksBtnSprite)
        .AllRequired();  // every row of the table needs its element and both sprites
  }

 private:
  Ref<Image> dialogImage;
  Ref<Image> noThanksBtnImage;
  Ref<Text> continueGameLbl;
  std::shared_ptr<Sprite> darkDialogSprite;
  std::shared_ptr<Sprite> darkNoThanksBtnSprite;
  std::shared_ptr<Sprite> lightDialogSprite;
  std::shared_ptr<Sprite> lightNoThanksBtnSprite;
};

}  // namespace wopple
