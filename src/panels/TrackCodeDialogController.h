#pragma once
#include <string>

#include "panels/MainMenuPanelController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Text.h"

namespace wopple {

// The dialog over the main menu where a player types a shared track code: typed text goes into
// its field while it is open (Backspace takes the last character back), Enter or "Box/Play" plays
// the code's track, Escape or "Box/Close" closes. A code the track code reader refuses shows
// "Not a track code" and plays nothing.
class TrackCodeDialogController : public Behaviour {
 public:
  static constexpr size_t kMaxTyped = 16;  // a code with its dashes and a space or two
  static constexpr const char* kRefused = "Not a track code";

  void OnPlayButtonClick();
  void OnCloseButtonClick();
  const std::string& typed() const { return typed_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void DeclareFields(FieldList<TrackCodeDialogController>& f);

 private:
  void Show();

  std::string typed_;
  Ref<Text> fieldText;
  Ref<Text> messageText;
  Ref<MainMenuPanelController> mainMenuPanelController;
};

}  // namespace wopple
