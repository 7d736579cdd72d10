#include "platform/ui/Overlay.h"

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple::overlay {

namespace {

constexpr Color kPanelColor{0.05f, 0.05f, 0.08f, 0.94f};
constexpr Color kTextColor{1, 1, 1, 1};
constexpr Color kButtonColor{0.25f, 0.25f, 0.3f, 1};

void Stretch(GameObject& object) {
  auto& rect = object.AddComponent<UIRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
}

}  // namespace

GameObject& Create(World& world, const char* name) {
  GameObject& root = world.CreateObject(name);
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortOrder = kSortOrder;
  canvas.matchWidthOrHeight = 0.5f;
  GameObject& panel = world.CreateObject("Panel", &root.transform());
  Stretch(panel);
  panel.AddComponent<Image>().SetColor(kPanelColor);
  return panel;
}

UIRect& Place(GameObject& object, Vec2 anchor, Vec2 size) {
  auto& rect = object.AddComponent<UIRect>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.sizeDelta = size;
  return rect;
}

Text& AddText(GameObject& object, std::string text, int fontSize) {
  auto& t = object.AddComponent<Text>();
  t.SetText(std::move(text));
  t.SetFontSize(fontSize);
  t.SetColor(kTextColor);
  t.alignment = TextAlignment::MiddleCenter;
  t.raycastTarget = false;
  return t;
}

Button& AddButton(World& world, Transform& parent, const char* name, const char* label, Vec2 anchor,
                  std::function<void()> onClick) {
  GameObject& object = world.CreateObject(name, &parent);
  Place(object, anchor, {360, 130});
  object.AddComponent<Image>().SetColor(kButtonColor);
  auto& button = object.AddComponent<Button>();
  button.onClick = std::move(onClick);
  GameObject& labelObject = world.CreateObject("Label", &object.transform());
  Stretch(labelObject);
  AddText(labelObject, label, 56);
  return button;
}

}  // namespace wopple::overlay
