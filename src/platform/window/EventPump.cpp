/*
 * Drains SDL's event queue once per Pump and passes each event through Handle, which offers it to
 * the gamepads first and then turns it into calls on Input or the window. Pointer and finger
 * positions all go through ToScreen, so they share one coordinate space. Without an Input the full
 * screen keys and the quit request still work.
 */
#include "platform/window/EventPump.h"

#include <SDL2/SDL.h>

#include "platform/input/Input.h"
#include "platform/window/Gamepads.h"
#include "platform/window/GameWindow.h"

namespace wopple {

namespace {

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle 2. Handle
// drops the -1 of other buttons.
int ButtonIndex(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

}  // namespace

// In an 800x600 window with a 1600x1200 drawable and a screen rectangle starting at (100, 0), the
// point (150, 50) becomes pixel (300, 100) and then (200, 1100). Nothing is clamped, so a point on
// a left bar gives a negative x.
EventPump::Point EventPump::ToScreen(float wx, float wy) const {
  int ww = 1, wh = 1, dw = 1, dh = 1;
  window_->WindowSize(ww, wh);
  window_->DrawableSize(dw, dh);
  // The lower bound of 1 avoids dividing by a window size of zero.
  const float px = wx * static_cast<float>(dw) / static_cast<float>(std::max(ww, 1));
  const float py = wy * static_cast<float>(dh) / static_cast<float>(std::max(wh, 1));
  const ScreenRect s = window_->Screen();
  return {px - static_cast<float>(s.x), static_cast<float>(dh) - py - static_cast<float>(s.y)};
}

bool EventPump::Pump() {
  bool running = true;
  // The text input follows the game's text field (on a phone it brings up the keyboard).
  if (input_ && input_->TextWanted() != static_cast<bool>(SDL_IsTextInputActive())) {
    if (input_->TextWanted()) SDL_StartTextInput();
    else SDL_StopTextInput();
  }
  SDL_Event event;
  // A quit request does not end the loop: events queued behind it are still handled, and the
  // result stays false.
  while (SDL_PollEvent(&event))
    if (!Handle(event)) running = false;
  return running;
}

bool EventPump::Handle(const SDL_Event& e) {
  if (gamepads_ && input_ && gamepads_->Handle(e, *input_)) return true;
  switch (e.type) {
    case SDL_QUIT: return false;
    case SDL_WINDOWEVENT:
      // The game decides what losing the player's attention means (a run pauses).
      if (input_ && (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                     e.window.event == SDL_WINDOWEVENT_HIDDEN))
        input_->InjectFocusLost();
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Keycode key = e.key.keysym.sym;
      // Tested before any injection, so the press that switches full screen never reaches the
      // game. Repeats are left out, or holding F11 would keep switching back and forth.
      if (down && !e.key.repeat &&
          (key == SDLK_F11 || ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT)))) {
        window_->ToggleFullscreen();
        return true;
      }
      if (input_ && down && key == SDLK_BACKSPACE) input_->InjectText("\b");  // repeats too, as a field deletes
      if (!input_ || e.key.repeat) return true;
      // The release is swallowed too, so one press gives one back signal and no named key.
      if (key == SDLK_AC_BACK) {
        if (down) input_->InjectBack();
        return true;
      }
      // A key whose SDL name KeyFromName does not know is dropped.
      if (auto k = KeyFromName(SDL_GetKeyName(key))) input_->InjectKey(*k, down);
      return true;
    }
    case SDL_TEXTINPUT:
      if (input_) input_->InjectText(e.text.text);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A touch screen's fingers arrive as finger events; SDL's mouse copies of them are skipped.
      const int button = ButtonIndex(e.button.button);
      if (!input_ || e.button.which == SDL_TOUCH_MOUSEID || button < 0) return true;
      const Point p = ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input_->InjectMouse(e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up, {p.x, p.y}, button);
      return true;
    }
    case SDL_MOUSEMOTION: {
      if (!input_ || e.motion.which == SDL_TOUCH_MOUSEID) return true;
      const Point p = ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input_->InjectMouse(PointerAction::Move, {p.x, p.y}, 0);
      return true;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!input_) return true;
      int ww = 1, wh = 1;
      window_->WindowSize(ww, wh);
      // SDL gives finger positions as fractions of the window, so they are first scaled to window
      // points: 0.5 across an 800 point window is 400.
      const Point p = ToScreen(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
      const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                               : e.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
      input_->InjectTouch(phase, {p.x, p.y}, static_cast<int>(e.tfinger.fingerId));
      return true;
    }
    default: return true;
  }
}

}  // namespace wopple
