#pragma once
#include <memory>

#include "platform/engine/Fields.h"
#include "platform/engine/Math.h"
#include "platform/ui/OverlayLook.h"
#include "platform/ui/Sprite.h"

namespace wopple {

// One sprite of the overlays' look in each skin: {"light": "DialogBoxLight", "dark": "DialogBoxDark"}.
struct SkinSprites {
  std::shared_ptr<Sprite> light;
  std::shared_ptr<Sprite> dark;
  const std::shared_ptr<Sprite>& In(bool lightLook) const { return lightLook ? light : dark; }
  static void DeclareMembers(MemberList<SkinSprites>& m) {
    m.Add("light", &SkinSprites::light).Required().Add("dark", &SkinSprites::dark).Required();
  }
};
// One colour of it in each skin: {"light": "#FFFFFF", "dark": "#000000"}.
struct SkinColours {
  Color light{};
  Color dark{};
  Color In(bool lightLook) const { return lightLook ? light : dark; }
  static void DeclareMembers(MemberList<SkinColours>& m) {
    m.Add("light", &SkinColours::light).Required().Add("dark", &SkinColours::dark).Required();
  }
};

// The game's look for the desktop's stand-ins (the video, the sign-in, the leaderboard, the
// notices), from content: the shade, the dialog box and the two kinds of button in the skin the
// player chose, the colours of titles, messages, details and labels, and the entry every dialog
// of the game has: the box grows from half size with a slight overshoot, on wall-clock time, as
// a video stops the game's own.
class OverlaysLook : public OverlayLook {
 public:
  static constexpr float kEntryScale = 0.5f;

  void Dress(const overlay::Parts& parts) const override;

  static void DeclareFields(FieldList<OverlaysLook>& f) {
    f.Add("shade", &OverlaysLook::shade)
        .Add("box", &OverlaysLook::box)
        .Add("mainButton", &OverlaysLook::mainButton)
        .Add("quietButton", &OverlaysLook::quietButton)
        .Add("title", &OverlaysLook::title)
        .Add("message", &OverlaysLook::message)
        .Add("detail", &OverlaysLook::detail)
        .Add("mainLabel", &OverlaysLook::mainLabel)
        .Add("quietLabel", &OverlaysLook::quietLabel)
        .AllRequired();
  }

 private:
  SkinColours shade;
  SkinSprites box;
  SkinSprites mainButton;
  SkinSprites quietButton;
  SkinColours title;
  SkinColours message;
  SkinColours detail;
  SkinColours mainLabel;
  SkinColours quietLabel;
};

}  // namespace wopple
