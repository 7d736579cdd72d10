/*
 * Dresses an overlay's parts in the chosen skin, then starts its box growing. The light flag is
 * read once, so one dressing never mixes the two looks, and parts that are absent are passed over.
 */
#include "frontend/OverlaysLook.h"

#include "frontend/EntryMotion.h"
#include "frontend/SkinSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace wopple {

void OverlaysLook::Dress(const overlay::Parts& parts) const {
  const bool light = LightModeOn();
  if (Image* s = parts.shade.Get()) s->SetColor(shade.In(light));
  if (Image* b = parts.box.Get()) b->sprite = box.In(light);
  for (const overlay::Parts::Line& line : parts.lines) {
    const SkinColours& colours = line.voice == overlay::Voice::Title     ? title
                                 : line.voice == overlay::Voice::Message ? message
                                                                         : detail;
    if (Text* t = line.text.Get()) t->SetColor(colours.In(light));
  }
  for (const overlay::Parts::Choice& choice : parts.choices) {
    const bool main = choice.emphasis == overlay::Emphasis::Main;
    if (Image* i = choice.image.Get()) i->sprite = (main ? mainButton : quietButton).In(light);
    if (Text* t = choice.label.Get()) t->SetColor((main ? mainLabel : quietLabel).In(light));
  }
  // Only the growth needs a box; the shade, lines and buttons are already dressed here.
  if (!parts.box) return;
  const ObjectRef boxObject = &parts.box->gameObject();
  // The scale is set before the tween starts, so a box left at full size grows from 0.5 again.
  ScaleTo(boxObject, Vec3(kEntryScale));
  Grow(boxObject, Vec3(1), kDialogGrowSeconds, 0).SetUnscaled();
}

}  // namespace wopple
