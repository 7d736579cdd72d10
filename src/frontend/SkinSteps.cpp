/*
 * Turns rows loaded from content into a panel's light or dark look. The load runs CheckRow on each
 * row, so Apply can count on one target with both its values. Skin reads the flag once per pass
 * and hands it to every row, which keeps a panel in a single look.
 */
#include "frontend/SkinSteps.h"

#include <algorithm>

#include "shared/GameManager.h"

namespace wopple {

namespace {

// The members that name a row's element, one of which each row gives.
constexpr const char* kTargets[] = {"sprite", "textColour", "imageColour", "backgroundColour", "fogColour",
                                    "startColour", "materialColour"};

bool Gave(const std::vector<std::string>& given, std::string_view member) {
  return std::find(given.begin(), given.end(), member) != given.end();
}

// Returns an empty string for a good row, otherwise the message. A row giving "textColour",
// "light" and "dark" counts one target and passes; adding "sprite" makes two and is refused, and
// adding "lightSprite" is refused as a value of the other kind.
std::string CheckRow(const std::vector<std::string>& given) {
  int targets = 0;
  for (const char* t : kTargets) targets += Gave(given, t);
  if (targets != 1)
    return "a skin row names one element: one of \"sprite\", \"textColour\", \"imageColour\", \"backgroundColour\", "
           "\"fogColour\", \"startColour\", \"materialColour\"";
  const bool sprite = Gave(given, "sprite");
  const char* light = sprite ? "lightSprite" : "light";
  const char* dark = sprite ? "darkSprite" : "dark";
  for (const char* value : {light, dark})
    if (!Gave(given, value)) return std::string("a ") + (sprite ? "sprite" : "colour") + " row needs \"" + value + "\"";
  for (const char* value : {"lightSprite", "darkSprite", "light", "dark"})
    if (Gave(given, value) && value != std::string_view(light) && value != std::string_view(dark))
      return std::string("a ") + (sprite ? "sprite" : "colour") + " row takes no \"" + value + "\"";
  return {};
}

}  // namespace

bool LightModeOn() {
  const GameManager* game = GameManager::Instance();
  return game && game->IsLightMode();
}

void SkinRow::DeclareMembers(MemberList<SkinRow>& m) {
  m.Add("sprite", &SkinRow::sprite)
      .Add("lightSprite", &SkinRow::lightSprite)
      .Add("darkSprite", &SkinRow::darkSprite)
      .Add("textColour", &SkinRow::textColour)
      .Add("imageColour", &SkinRow::imageColour)
      .Add("backgroundColour", &SkinRow::backgroundColour)
      .Add("fogColour", &SkinRow::fogColour)
      .Add("startColour", &SkinRow::startColour)
      .Add("materialColour", &SkinRow::materialColour)
      .Add("light", &SkinRow::light)
      .Add("dark", &SkinRow::dark)
      .Check(CheckRow);
}

// A row has one target, so the other tests fall through; an optional row left out has none and
// changes nothing.
void SkinRow::Apply(bool lightLook) const {
  const Color& colour = lightLook ? light : dark;
  if (Image* i = sprite.Get()) i->sprite = lightLook ? lightSprite : darkSprite;
  if (Text* t = textColour.Get()) t->SetColor(colour);
  if (Image* i = imageColour.Get()) i->SetColor(colour);
  if (Camera* c = backgroundColour.Get()) c->backgroundColor = colour;
  if (RenderSettings* s = fogColour.Get()) s->fogColor = colour;
  if (ParticleSystem* p = startColour.Get()) p->startColor = colour;
  if (materialColour) materialColour->color = colour;
}

void Skin::ApplyLightModeSettings() const {
  const bool light = LightModeOn();
  for (const SkinRow& row : rows_) row.Apply(light);
}

// Grows the table on demand, so a row lands at its declared place whatever order rows arrive in.
// Asking an empty table for row 4 makes five, with 0 to 3 blank until filled. Growing may move the
// rows, so a reference should not be kept past the next call.
SkinRow& Skin::Row(size_t at) {
  if (rows_.size() <= at) rows_.resize(at + 1);
  return rows_[at];
}

}  // namespace wopple
