/*
 * Builds an overlay out of ordinary world objects: a canvas root, a shade stretched over it, a box
 * inside the shade, and the lines and buttons inside the box. Builder keeps a reference to each
 * part as it makes it, and Finish hands the collected parts to a look for dressing. Lines and
 * buttons must therefore be added before Finish, or they miss the look.
 */
#include "platform/ui/Overlay.h"

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/OverlayLook.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple::overlay {

namespace {

constexpr Color kShadeColor{0, 0, 0, 0.75f};
constexpr Color kBoxColor{0.1f, 0.1f, 0.13f, 1};
constexpr Color kTextColor{1, 1, 1, 1};
constexpr Color kDetailColor{0.7f, 0.7f, 0.75f, 1};
constexpr Color kButtonColor{0.25f, 0.25f, 0.3f, 1};

UIRect& Stretch(GameObject& object) {
  auto& rect = object.AddComponent<UIRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return rect;
}

// Leaves the anchors at UIRect's defaults, which the offsets from the box's centre rely on.
UIRect& Place(GameObject& object, Vec2 at, Vec2 size) {
  auto& rect = object.AddComponent<UIRect>();
  rect.anchoredPosition = at;
  rect.sizeDelta = size;
  return rect;
}

Text& AddText(GameObject& object, std::string text, int fontSize) {
  auto& t = object.AddComponent<Text>();
  t.SetText(std::move(text));
  t.SetFontSize(fontSize);
  t.SetColor(kTextColor);
  t.alignment = TextAlignment::MiddleCenter;
  // Keeps the text out of hit-testing, so a click on a label lands on the button's image beneath
  // it.
  t.raycastTarget = false;
  return t;
}

}  // namespace

Builder::Builder(World& world, const char* name, Vec2 boxSize) : world_(world) {
  GameObject& root = world.CreateObject(name);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortOrder = kSortOrder;
  // The whole box on any screen shape, as the game's own canvas lays out its dialogs.
  canvas.screenMatchMode = ScreenMatchMode::Expand;
  parts_.root = &root;
  GameObject& shade = world.CreateObject("Panel", &root.transform());
  Stretch(shade);
  // The image keeps raycastTarget at its default of true, which is how the shade catches clicks.
  parts_.shade = &shade.AddComponent<Image>();
  GameObject& box = world.CreateObject("Box", &shade.transform());
  Place(box, {0, 0}, boxSize);
  parts_.box = &box.AddComponent<Image>();
}

Transform& Builder::box() { return parts_.box->gameObject().transform(); }

Text& Builder::AddLine(const char* name, Voice voice, float y, std::string text, int fontSize) {
  GameObject& object = world_.CreateObject(name, &box());
  // Leaves 40 units free at each side: a box 960 wide gives lines of 880.
  const float width = parts_.box->gameObject().GetComponent<UIRect>()->sizeDelta.x - 80;
  Place(object, {0, y}, {width, fontSize * 1.6f});
  Text& t = AddText(object, std::move(text), fontSize);
  parts_.lines.push_back({voice, &t});
  return t;
}

Button& Builder::AddButton(const char* name, Emphasis emphasis, const char* label, Vec2 at,
                           std::function<void()> onClick) {
  GameObject& object = world_.CreateObject(name, &box());
  Place(object, at, {400, 140});
  Image& image = object.AddComponent<Image>();
  auto& button = object.AddComponent<Button>();
  button.onClick = std::move(onClick);
  GameObject& labelObject = world_.CreateObject("Label", &object.transform());
  Stretch(labelObject);
  Text& text = AddText(labelObject, label, 56);
  parts_.choices.push_back({emphasis, &image, &text});
  return button;
}

GameObject& Builder::Finish() {
  // The look is searched for anew for each overlay, so a change of look shows from the next one
  // on.
  if (const OverlayLook* look = world_.FindObjectOfType<OverlayLook>())
    look->Dress(parts_);
  else
    DressPlainly(parts_);
  return *parts_.root.Get();
}

// Skips parts whose objects are gone. Emphasis makes no difference here, and button labels keep
// the white that AddText gave them.
void DressPlainly(const Parts& parts) {
  if (Image* shade = parts.shade.Get()) shade->SetColor(kShadeColor);
  if (Image* box = parts.box.Get()) box->SetColor(kBoxColor);
  for (const Parts::Line& line : parts.lines)
    if (Text* t = line.text.Get()) t->SetColor(line.voice == Voice::Detail ? kDetailColor : kTextColor);
  for (const Parts::Choice& choice : parts.choices)
    if (Image* i = choice.image.Get()) i->SetColor(kButtonColor);
}

}  // namespace wopple::overlay
