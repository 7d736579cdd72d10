#include "platform/ui/Notices.h"

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple {

Notices* Notices::Of(const World& world) { return world.GetService<Notices>(); }

void Notices::Show(const std::string& title, const std::string& message) {
  Close();
  overlay::Builder b(world_, "NoticeOverlay", {960, 640});
  overlay_.title = &b.AddLine("Title", overlay::Voice::Title, 210, title, 76);
  // Two lines' room: a message may name a long path.
  GameObject& text = b.AddLine("Message", overlay::Voice::Message, 20, message, 48).gameObject();
  text.GetComponent<UIRect>()->sizeDelta.y = 200;
  overlay_.message = text.GetComponent<Text>();
  overlay_.okButton = &b.AddButton("OkButton", overlay::Emphasis::Main, "OK", {0, -200}, [this] { Close(); });
  overlay_.root = &b.Finish();
}

void Notices::Close() {
  if (GameObject* root = overlay_.root.Get()) world_.Destroy(*root);
  overlay_ = {};
}

void Notices::BeginFrame(World& world) {
  if (!showing()) return;
  if (Input* input = world.GetService<Input>(); input && input->UseBackPress()) Close();
}

}  // namespace wopple
