#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace wopple {

// Shows a value in a text of a panel; a text the panel's content does not wire is simply not shown.
inline void Show(const Ref<Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

// Activates or deactivates an object a panel points at, when the content gave one.
inline void SetShown(const ObjectRef& object, bool on) {
  if (GameObject* o = object.Get()) o->SetActive(on);
}

// Content cannot name a handler, so a panel finds each of its buttons by its path under the
// panel and sets the button's onClick. The panel keeps one table of its buttons: its field
// declaration names each path as a child the content must give (DeclareButtons), so the content
// check refuses a panel without one, and binding (BindButtons) can count on it.
template <class P>
struct PanelButton {
  const char* path;
  void (P::*handler)();
};

template <class P, size_t N>
void DeclareButtons(FieldList<P>& f, const std::array<PanelButton<P>, N>& buttons) {
  for (const PanelButton<P>& b : buttons) f.template NeedsChild<Button>(b.path);
}

void BindButton(Behaviour& panel, std::string_view path, std::function<void()> handler);

template <class P, size_t N>
void BindButtons(P& panel, const std::array<PanelButton<P>, N>& buttons) {
  for (const PanelButton<P>& b : buttons) BindButton(panel, b.path, [&panel, h = b.handler] { (panel.*h)(); });
}

// The click every button handler plays first.
void PlayButtonClick();

}  // namespace wopple
