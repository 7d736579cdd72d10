#pragma once
#include <functional>

#include "platform/engine/Fields.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace wopple {

// An on/off switch. A click of the player flips it and calls onValueChanged with the new state;
// code sets it with SetIsOnWithoutNotify, which never calls the handler. The optional `graphic`
// (a check mark, a knob) is enabled exactly while the toggle is on.
class Toggle : public Selectable {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOnWithoutNotify(bool on);
  std::function<void(bool)> onValueChanged;
  Ref<Image> graphic;

  void Awake() override { ShowState(); }

  static void DeclareFields(FieldList<Toggle>& f) {
    f.Add("isOn", &Toggle::isOn_);
    f.Add<bool>("interactable", &Toggle::interactable);
    f.Add("graphic", &Toggle::graphic);
  }

 protected:
  void OnClick() override;

 private:
  void ShowState();
  bool isOn_ = true;
};

}  // namespace wopple
