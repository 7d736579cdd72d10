#include "frontend/SkinSteps.h"

#include "shared/GameManager.h"

namespace wopple {

bool LightModeOn() {
  const GameManager* game = GameManager::Instance();
  return game && game->IsLightMode();
}

void ShowSprite(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite) {
  if (Image* i = image.Get(); i && sprite) i->sprite = sprite;
}

void Paint(const Ref<Text>& text, const Color& colour) {
  if (Text* t = text.Get()) t->SetColor(colour);
}

}  // namespace wopple
