#include "platform/ui/RegisterUi.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRect.h"

namespace wopple {

void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Register<Canvas>("Canvas");
  registry.Register<UIRect>("UIRect");
  registry.Register<Image>("Image");
  registry.Register<Text>("Text");
  registry.Register<Button>("Button");
  registry.Register<Toggle>("Toggle");
}

void RegisterUiAssets(const AssetKindRegistrar& registrar) {
  registrar(Sprite::kAssetKind, "sprites", {".svg", ".png"}, LoadSprite);
}

}  // namespace wopple
