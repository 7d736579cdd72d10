#pragma once
#include <string>

#include "platform/engine/EngineService.h"
#include "platform/engine/ObjectRef.h"

namespace wopple {

class World;
class Text;
class Button;

// A short word on what was just done outside the game (a picture saved, a page opened): an
// overlay (platform/ui/Overlay.h) with a title, the message and an OK button. One at a time: a
// new one replaces the last. The back key closes it as its button does; as an engine service it
// hears the key before the game does. Headless, the overlay is not drawn but its objects exist.
class Notices : public EngineService {
 public:
  struct Overlay {
    ObjectRef root;
    Ref<Text> title;
    Ref<Text> message;
    Ref<Button> okButton;
  };

  explicit Notices(World& world) : world_(world) {}
  // The world's notices; null when it has none.
  static Notices* Of(const World& world);

  void Show(const std::string& title, const std::string& message);
  void Close();
  bool showing() const { return static_cast<bool>(overlay_.root); }
  const Overlay& overlay() const { return overlay_; }

  void BeginFrame(World& world) override;

 private:
  World& world_;
  Overlay overlay_;
};

}  // namespace wopple
