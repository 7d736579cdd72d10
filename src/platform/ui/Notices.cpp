#include "platform/ui/Notices.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRect.h"

namespace wopple {

namespace {

constexpr float kBoxWidth = 960;
constexpr int kMessageSize = 48;

// Lines break only at spaces, so a long path stays one word: the message takes the biggest of
// a few sizes at which its longest word fits the line, reckoning 0.56 em a character (the body
// face's letters, digits and slashes on average). Sizes the game's texts use keep glyphs few.
int MessageSize(const std::string& message, float lineWidth) {
  size_t longest = 0, run = 0;
  for (const char c : message) {
    run = c == ' ' ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  for (const int size : {kMessageSize, 40, 32, 28})
    if (0.56f * static_cast<float>(size * longest) <= lineWidth) return size;
  return 24;
}

}  // namespace

Notices* Notices::Of(const World& world) { return world.GetService<Notices>(); }

void Notices::Show(const std::string& title, const std::string& message) {
  Close();
  overlay::Builder b(world_, "NoticeOverlay", {kBoxWidth, 640});
  overlay_.title = &b.AddLine("Title", overlay::Voice::Title, 210, title, 76);
  // Three lines' room: a message may name a long path.
  GameObject& text = b.AddLine("Message", overlay::Voice::Message, 20, message, kMessageSize).gameObject();
  UIRect& rect = *text.GetComponent<UIRect>();
  text.GetComponent<Text>()->SetFontSize(MessageSize(message, rect.sizeDelta.x));
  rect.sizeDelta.y = 230;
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
