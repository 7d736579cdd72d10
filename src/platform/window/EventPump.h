#pragma once

union SDL_Event;

namespace wopple {

class Gamepads;
class GameWindow;
class Input;

// Turns SDL's events into the Input service's injections: the left mouse button drags as the
// first touch, finger events of a touch screen are touches, Escape and a phone's back key are
// the back key, other keys by name; losing the focus, minimising or hiding is the focus-lost
// signal. F11 and Alt+Enter switch full screen. Positions go from the
// window's points to the game screen's pixels (letterbox and high DPI taken off).
class EventPump {
 public:
  EventPump(GameWindow& window, Input* input, Gamepads* gamepads = nullptr)
      : window_(&window), input_(input), gamepads_(gamepads) {}
  // Handles every pending event; false once the player asked to quit.
  bool Pump();
  // One event (tests feed synthetic ones); false for a quit request.
  bool Handle(const SDL_Event& event);

 private:
  struct Point {
    float x, y;
  };
  // From window points, origin top-left, to game screen pixels, origin bottom-left.
  Point ToScreen(float windowX, float windowY) const;
  GameWindow* window_;
  Input* input_;
  Gamepads* gamepads_;
};

}  // namespace wopple
