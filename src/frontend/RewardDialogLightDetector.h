#pragma once
#include <memory>

#include "frontend/SkinSteps.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

// The look of the two dialogs that pay diamonds, which are alike row for row: the box, the
// "got it" button and the reward message. Each dialog has its own type of it (the tag only
// tells them apart), applied each time its dialog opens.
template <class DialogTag>
class RewardDialogLightDetector : public Behaviour {
 public:
  void OnEnable() override { ApplyLightModeSettings(); }
  void ApplyLightModeSettings() {
    const bool light = LightModeOn();
    ShowSprite(dialogImage, light ? lightDialogSprite : darkDialogSprite);
    ShowSprite(gotItBtnImage, light ? lightGotItBtnSprite : darkGotItBtnSprite);
    Paint(rewardDiamondMessageText, light ? kSkinWhite : kSkinBlack);
  }

  static void DeclareFields(FieldList<RewardDialogLightDetector>& f) {
    using D = RewardDialogLightDetector;
    f.Add("dialogImage", &D::dialogImage)
        .Add("gotItBtnImage", &D::gotItBtnImage)
        .Add("rewardDiamondMessageText", &D::rewardDiamondMessageText)
        .Add("darkDialogSprite", &D::darkDialogSprite)
        .Add("darkGotItBtnSprite", &D::darkGotItBtnSprite)
        .Add("lightDialogSprite", &D::lightDialogSprite)
        .Add("lightGotItBtnSprite", &D::lightGotItBtnSprite)
        .AllRequired();  // every row of the table needs its element and both sprites
  }

 private:
  Ref<Image> dialogImage;
  Ref<Image> gotItBtnImage;
  Ref<Text> rewardDiamondMessageText;
  std::shared_ptr<Sprite> darkDialogSprite;
  std::shared_ptr<Sprite> darkGotItBtnSprite;
  std::shared_ptr<Sprite> lightDialogSprite;
  std::shared_ptr<Sprite> lightGotItBtnSprite;
};

struct MissionCompleteDialogTag;
struct DiamondsRewardDialogTag;
using MissionCompleteLightModeDetector = RewardDialogLightDetector<MissionCompleteDialogTag>;
using DiamondsRewardLightModeDetector = RewardDialogLightDetector<DiamondsRewardDialogTag>;

}  // namespace wopple
