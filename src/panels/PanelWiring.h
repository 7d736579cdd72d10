#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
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

// Content cannot name a handler, so a panel finds each of its buttons by name among its
// descendants and sets the button's onClick. A button the content lacks is logged, not fatal.
void BindButton(Behaviour& panel, std::string_view path, std::function<void()> handler);

// The click every button handler plays first.
void PlayButtonClick();

}  // namespace wopple
