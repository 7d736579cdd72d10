/*
 * Ties the interface components and the sprite asset kind to the names content uses for them. Both
 * functions only fill the registry or registrar they are given; a new component needs an entry in
 * the tuple.
 */
#include "platform/ui/RegisterUi.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRect.h"

namespace wopple {

namespace {
// The names content uses for this folder's components.
constexpr std::tuple kComponents{
    ComponentName<Canvas>{"Canvas"},
    ComponentName<UIRect>{"UIRect"},
    ComponentName<Image>{"Image"},
    ComponentName<Text>{"Text"},
    ComponentName<Button>{"Button"},
    ComponentName<Toggle>{"Toggle"},
    ComponentName<Slider>{"Slider"},
};
}  // namespace

void RegisterUiComponents(ComponentRegistry& registry) { registry.RegisterAll(kComponents); }

// LoadSprite refuses other extensions with an error, so a new format must be added in both places.
void RegisterUiAssets(const AssetKindRegistrar& registrar) {
  registrar(Sprite::kAssetKind, "sprites", {".svg", ".png"}, LoadSprite);
}

}  // namespace wopple
