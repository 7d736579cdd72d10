#pragma once
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace wopple {

// The two text colours of the looks: pure white and pure black (the world's off-white and
// off-black are GameConstants::WHITE_COLOR and BLACK_COLOR).
inline constexpr Color kSkinWhite{1, 1, 1, 1};
inline constexpr Color kSkinBlack{0, 0, 0, 1};

// The look the player chose: GameManager's light-mode flag, dark while there is no game state.
bool LightModeOn();

// One image row of a skin table: the image shows this sprite. A row whose image or sprite the
// content left out is passed over, so a half-made panel keeps what it shows.
void ShowSprite(const Ref<Image>& image, const std::shared_ptr<Sprite>& sprite);
// One text row: the text takes this colour.
void Paint(const Ref<Text>& text, const Color& colour);

}  // namespace wopple
