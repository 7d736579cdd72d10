/*
 * Turns SDL's controller events into key changes in an Input service. Handle does the work: it
 * keeps open_ in step with plugging and unplugging, and passes the buttons and left stick of pads
 * in that map to a PadKeys bound to the caller's Input. BeginFrame feeds Handle from SDL's own
 * queue, taking the same range of event types that Handle claims as controller events.
 */
#include "platform/window/Gamepads.h"

#include <SDL2/SDL.h>
#include <spdlog/spdlog.h>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/input/PadKeys.h"

namespace wopple {

namespace {

using Control = PadKeys::Control;

Control ControlOf(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return Control::A;
    case SDL_CONTROLLER_BUTTON_B: return Control::B;
    case SDL_CONTROLLER_BUTTON_START: return Control::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Control::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Control::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Control::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Control::Right;
    default: return Control::Count;
  }
}

// SDL's axis runs from -32768 to 32767, so the lowest value gives about -1.00003 and is held to
// -1.
float Axis(Sint16 value) { return std::max(-1.0f, static_cast<float>(value) / 32767.0f); }

}  // namespace

Gamepads::Gamepads() {
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) spdlog::warn("no game pads: {}", SDL_GetError());
}

Gamepads::~Gamepads() {
  if (!started_) return;
  // Pads are closed first, while the subsystem that owns them is still running.
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadKeys& Gamepads::KeysFor(Input& input) {
  // A PadKeys belongs to one Input; a call with another Input replaces it, and the old one's state
  // goes with it.
  if (!keys_ || input_ != &input) {
    keys_ = std::make_unique<PadKeys>(input);
    input_ = &input;
  }
  return *keys_;
}

bool Gamepads::Handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // Here `which` is a device index, while in the other controller events it is the instance
      // id, so the id for open_ is asked from the opened pad.
      SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
      if (!pad) {
        spdlog::warn("a game pad was plugged in but cannot be opened: {}", SDL_GetError());
        return true;
      }
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      if (open_.count(id)) {
        SDL_GameControllerClose(pad);  // announced twice: the one open already serves
        return true;
      }
      open_[id] = pad;
      const char* name = SDL_GameControllerName(pad);
      spdlog::info("game pad {} \"{}\" plugged in", id, name ? name : "?");
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      const int id = e.cdevice.which;
      auto it = open_.find(id);
      if (it == open_.end()) return true;
      SDL_GameControllerClose(it->second);
      open_.erase(it);
      KeysFor(input).Removed(id);
      spdlog::info("game pad {} unplugged", id);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // Buttons of a pad that is not in open_ change nothing, but still count as handled.
      if (open_.count(e.cbutton.which))
        KeysFor(input).Button(e.cbutton.which, ControlOf(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION:
      if (!open_.count(e.caxis.which)) return true;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) KeysFor(input).StickX(e.caxis.which, Axis(e.caxis.value));
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) KeysFor(input).StickY(e.caxis.which, Axis(e.caxis.value));
      return true;
    default:
      return e.type >= SDL_CONTROLLERAXISMOTION && e.type < SDL_FINGERDOWN;
  }
}

void Gamepads::BeginFrame(World& world) {
  if (!started_) return;
  Input* input = world.GetService<Input>();
  SDL_PumpEvents();
  SDL_Event events[32];
  int n = 0;
  // Takes the queue in batches: 40 events come as 32, then 8, and the next call's 0 ends the loop.
  // Without an Input they are taken and dropped, so they do not pile up.
  while ((n = SDL_PeepEvents(events, 32, SDL_GETEVENT, SDL_CONTROLLERAXISMOTION, SDL_FINGERDOWN - 1)) > 0)
    for (int i = 0; i < n; ++i)
      if (input) Handle(events[i], *input);
  // The joystick layer's own events are the same presses again; with no window nobody else
  // takes them from the queue.
  SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_CONTROLLERAXISMOTION - 1);
}

}  // namespace wopple
