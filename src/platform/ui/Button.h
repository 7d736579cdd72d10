#pragma once
#include <functional>

#include "platform/engine/Fields.h"
#include "platform/ui/Selectable.h"

namespace wopple {

// Calls onClick when the player clicks it.
class Button : public Selectable {
 public:
  std::function<void()> onClick;

  static void DeclareFields(FieldList<Button>& f) { f.Add<bool>("interactable", &Button::interactable); }

 protected:
  void OnClick() override {
    if (onClick) onClick();
  }
};

}  // namespace wopple
