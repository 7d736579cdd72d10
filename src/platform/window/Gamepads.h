#pragma once
#include <map>
#include <memory>

#include "platform/engine/EngineService.h"

union SDL_Event;
struct _SDL_GameController;

namespace wopple {

class Input;
class PadKeys;

// Game pads through SDL's game controller layer, so any pad SDL knows has the same A, B, Start,
// d-pad and left stick. Pads come and go at any time: SDL announces the ones present at start
// and every one plugged in later the same way, and a pad pulled out lets go of what it held.
// Their controls become the keys of PadKeys in the Input service.
//
// With a window the event pump hands controller events over (Handle) as it meets them; without
// one, each BeginFrame takes the controller events from SDL's queue itself. Add it after Input:
// what a pad did in a frame's BeginFrame is seen from the next frame on.
class Gamepads : public EngineService {
 public:
  // Starts SDL's game controller subsystem; without it (no joystick support) no pad ever shows.
  Gamepads();
  ~Gamepads() override;
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  bool available() const { return started_; }
  // Pads open now.
  int count() const { return static_cast<int>(open_.size()); }
  // One SDL event; true when it was a controller's (added, removed, a button or an axis).
  bool Handle(const SDL_Event& event, Input& input);
  void BeginFrame(World& world) override;

 private:
  PadKeys& KeysFor(Input& input);
  bool started_ = false;
  std::map<int, _SDL_GameController*> open_;  // by SDL's instance id
  Input* input_ = nullptr;
  std::unique_ptr<PadKeys> keys_;
};

}  // namespace wopple
