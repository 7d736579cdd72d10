#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/ui/Overlay.h"

namespace wopple {

// The game's look for the overlays of the platform's stand-ins (platform/ui/Overlay.h): a
// component of the game's scene, found when an overlay opens, that dresses each part by its role
// (sprites and colours of the skin the player chose) and starts the box's entry motion. The
// overlays themselves stay free of the game: without a look in the world they are drawn plainly.
class OverlayLook : public Behaviour {
 public:
  virtual void Dress(const overlay::Parts& parts) const = 0;
};

}  // namespace wopple
