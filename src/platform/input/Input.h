#pragma once
#include <array>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineService.h"
#include "platform/engine/Math.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace wopple {

enum class PointerAction { Down, Up, Move };

// Touches, the pointer (mouse or first touch), keys and the screen size, as they are this frame.
//
// Screen coordinates everywhere are pixels with the origin at the bottom-left corner, +y up (the
// window flips SDL's top-left positions with ScreenFromTopLeft). Events are injected at any time
// (by the window's event pump, or by tests) and become this frame's state in BeginFrame, stage 1
// of the frame, so every behaviour sees the same state for the whole frame:
//  - a touch held without movement reports Stationary on later frames; Ended and Canceled touches
//    are reported for one frame and then dropped;
//  - a release that follows its press within the same frame is delivered in the next frame, so
//    every press is seen down (GetKeyDown, GetMouseButtonDown, Began) and held for one frame;
//  - a left-button mouse drag is the first touch on a desktop: InjectMouse gives both;
//  - the other way round, as on a phone, the first finger down (while no other finger or mouse
//    button holds it) is also the primary pointer, button 0, until it lifts.
class Input : public EngineService {
 public:
  static constexpr int kMouseButtons = 3;

  // --- State of the current frame (what game code reads) ---
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The i-th touch in the order the fingers went down; out of range logs and gives a Canceled touch.
  Touch GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // Button 0 is the primary pointer (left mouse button); 1 right, 2 middle.
  bool GetMouseButtonDown(int button) const;  // pressed in this frame
  bool GetMouseButton(int button) const;      // held in this frame
  bool GetMouseButtonUp(int button) const;    // released in this frame
  Vec2 mousePosition() const { return mousePosition_; }

  bool GetKey(Key key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(Key key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }
  // The back key (Escape, or a phone's back button) was pressed in this frame.
  bool BackPressed() const { return GetKeyDown(Key::Escape); }
  // Takes this frame's back-key press, so nothing after sees it; whether there was one. The
  // platform's own full-screen screens (a video, a sign-in, a leaderboard) answer the back key
  // before the game does, as a phone's do.
  bool UseBackPress() {
    if (!BackPressed()) return false;
    keys_[Index(Key::Escape)].down = false;
    return true;
  }

  // The window stopped having the player's attention in this frame: another window took the
  // keyboard, or it was minimised or hidden.
  bool FocusLost() const { return focusLost_; }

  // Takes this frame's press of `key`, so nothing after sees it (the interface's focus takes the
  // Return that pressed its button, so the game does not also act on it).
  void UseKeyDown(Key key) { keys_[Index(key)].down = false; }

  // A behaviour that steers with the arrow keys (the ball during a run) claims them in every
  // frame it does. While they are claimed (this frame or the last) the arrows steer and do not
  // move the interface's focus, and a window hides the mouse cursor.
  void ClaimSteering() { steeringClaimed_ = true; }
  bool SteeringClaimed() const { return steeringClaimed_ || steeringClaimedBefore_; }

  // Text typed in this frame (UTF-8), while a text field wants it: each Backspace is a "\b".
  // Text is no part of a replay: a field takes it between runs, never during one.
  const std::string& text() const { return text_; }
  // A text field has the focus: the window then turns on its text input (a phone shows its
  // keyboard). Text injected while nothing wants it is dropped.
  void WantText(bool on) {
    textWanted_ = on;
    if (!on) textQueued_.clear();
  }
  bool TextWanted() const { return textWanted_; }

  Vec2 screenSize() const { return screenSize_; }
  int screenWidth() const { return static_cast<int>(screenSize_.x); }
  int screenHeight() const { return static_cast<int>(screenSize_.y); }
  // Screen pixels to 0..1 across the screen, origin bottom-left.
  Vec2 ScreenToViewport(Vec2 screen) const;
  // A position measured from the top-left corner (as SDL gives it) in screen coordinates.
  Vec2 ScreenFromTopLeft(Vec2 topLeft) const { return {topLeft.x, screenSize_.y - topLeft.y}; }

  // --- Injection (the window's event pump and tests) ---
  // A finger of a touch screen (the first one also drives the primary pointer).
  void InjectTouch(TouchPhase phase, Vec2 position, int fingerId = 0);
  // Button 0 unless told; Move only moves the pointer.
  void InjectPointer(PointerAction action, Vec2 position, int button = 0);
  // The desktop rule: the left mouse button is also finger 0 (down = Began, a move while held =
  // Moved, up = Ended); other buttons and moves with no button held only drive the pointer.
  // From SDL, feed either the mouse events or the finger events of a touch screen, not both
  // (SDL makes mouse events out of touches: skip those with which == SDL_TOUCH_MOUSEID).
  void InjectMouse(PointerAction action, Vec2 position, int button = 0);
  // `source` tells apart what holds a key (0 the keyboard, 1 the game pads): the key is held while
  // any source holds it, so a pad letting go of Left does not release the keyboard's Left.
  static constexpr int kKeySources = 2;
  void InjectKey(Key key, bool down, int source = 0);
  // A phone's back button: a press and release of Escape.
  void InjectBack();
  // Typed text (UTF-8, "\b" for a Backspace), seen in the next frame's text().
  void InjectText(std::string_view utf8) {
    if (textWanted_ && !heldForReplay_) textQueued_ += utf8;
  }
  // The window lost the focus, or was minimised or hidden (seen as FocusLost for one frame).
  void InjectFocusLost() {
    if (!heldForReplay_) focusLostQueued_ = true;
  }
  // Takes effect at once (the interface lays out against it when drawing). Non-positive sizes
  // are refused with a log line.
  void SetScreenSize(int width, int height);

  // --- Recording and playback (a replay) ---
  // One injected event as it waits in the queue.
  enum class EventKind : uint8_t { Touch, Pointer, Key };
  struct Event {
    EventKind kind;
    TouchPhase phase = TouchPhase::Began;
    PointerAction action = PointerAction::Move;
    Vec2 position{0};
    int id = 0;  // finger, button or key
    bool down = false;
    bool drivesPointer = false;  // a real finger, which may be the primary pointer
    int source = 0;              // of a key: who holds it
  };
  struct Button {
    bool held = false, down = false, up = false;
  };
  // Everything the input holds from one frame to the next: with the events injected after it,
  // it gives every later frame's state.
  struct State {
    std::vector<Event> queue;
    std::vector<Touch> touches;
    std::array<Button, kMouseButtons> mouse{};
    std::array<Button, static_cast<size_t>(Key::Count)> keys{};
    std::array<unsigned, static_cast<size_t>(Key::Count)> keyHolders{};
    Vec2 mousePosition{0};
    int pointerFinger = -1;
    bool steeringClaimed = false;
    bool steeringClaimedBefore = false;
    Vec2 screenSize{540, 960};
    bool focusLost = false;
    bool focusLostQueued = false;
  };
  State Save() const;
  void Restore(const State& state);
  // Called at the start of each frame's stage 1, before the queue is applied: the input as the
  // last frame left it (Save() still gives it), and what was injected since (events, a lost focus).
  using FrameObserver = std::function<void(const Input&, std::span<const Event> injected, bool focusLost)>;
  void SetFrameObserver(FrameObserver observer) { observer_ = std::move(observer); }
  // While held, what the window injects is dropped and the screen size stays: a replay feeds the
  // recorded input through Feed alone.
  void HoldForReplay(bool held) { heldForReplay_ = held; }
  void Feed(const Event& e) { queue_.push_back(e); }
  void FeedFocusLost() { focusLostQueued_ = true; }
  void FeedScreenSize(Vec2 size) { screenSize_ = size; }

  // Stage 1 of the frame: queued events become this frame's state.
  void BeginFrame(World&) override;
  // The same, for code that drives an Input without a World.
  void Advance();

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  // Applies one event; false when it must wait for the next frame.
  bool Apply(const Event& e);
  bool ApplyTouch(const Event& e);
  bool ApplyKey(const Event& e);
  static bool ApplyButton(Button& b, bool down);
  Touch* FindTouch(int fingerId);
  void PushTouch(TouchPhase phase, Vec2 position, int fingerId, bool drivesPointer);

  std::deque<Event> queue_;
  std::vector<Touch> touches_;
  std::array<Button, kMouseButtons> mouse_{};
  std::array<Button, static_cast<size_t>(Key::Count)> keys_{};
  std::array<unsigned, static_cast<size_t>(Key::Count)> keyHolders_{};  // a bit per source
  Vec2 mousePosition_{0};
  int pointerFinger_ = -1;  // the finger acting as button 0, or -1
  bool steeringClaimed_ = false;        // in this frame
  bool steeringClaimedBefore_ = false;  // in the frame before
  Vec2 screenSize_{540, 960};
  bool focusLost_ = false;
  bool focusLostQueued_ = false;
  FrameObserver observer_;
  std::vector<Event> injected_;  // kept between frames: no allocation in a frame like the last
  size_t carried_ = 0;  // events the last frame left waiting, at the queue's front
  bool heldForReplay_ = false;
  std::string text_;        // this frame's
  std::string textQueued_;  // injected since
  bool textWanted_ = false;
};

}  // namespace wopple
