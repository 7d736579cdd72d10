#include "platform/input/Input.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

namespace wopple {

namespace {
bool IsFinal(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }
}  // namespace

Touch Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    spdlog::error("GetTouch({}) with {} touches", index, touchCount());
    return Touch{};
  }
  return touches_[static_cast<size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].down;
}
bool Input::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].held;
}
bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].up;
}

Vec2 Input::ScreenToViewport(Vec2 screen) const { return screen / screenSize_; }

void Input::InjectTouch(TouchPhase phase, Vec2 position, int fingerId) { PushTouch(phase, position, fingerId, true); }

void Input::PushTouch(TouchPhase phase, Vec2 position, int fingerId, bool drivesPointer) {
  if (phase == TouchPhase::Stationary || heldForReplay_) return;  // a finger standing still is the frame's business
  queue_.push_back({EventKind::Touch, phase, PointerAction::Move, position, fingerId, false, drivesPointer});
}

void Input::InjectPointer(PointerAction action, Vec2 position, int button) {
  if (heldForReplay_) return;
  if (button < 0 || button >= kMouseButtons) {
    spdlog::warn("pointer button {} is not tracked", button);
    return;
  }
  queue_.push_back({EventKind::Pointer, TouchPhase::Began, action, position, button, false});
}

void Input::InjectMouse(PointerAction action, Vec2 position, int button) {
  InjectPointer(action, position, button);
  if (button != 0) return;
  // Whether the left button is held once the queue so far is applied decides what a move is.
  bool held = mouse_[0].held;
  for (const Event& e : queue_)
    if (e.kind == EventKind::Pointer && e.id == 0 && e.action != PointerAction::Move) held = e.action == PointerAction::Down;
  switch (action) {
    case PointerAction::Down: PushTouch(TouchPhase::Began, position, 0, false); break;
    case PointerAction::Up: PushTouch(TouchPhase::Ended, position, 0, false); break;
    case PointerAction::Move:
      if (held) PushTouch(TouchPhase::Moved, position, 0, false);
      break;
  }
}

void Input::InjectKey(Key key, bool down, int source) {
  if (key == Key::Count || source < 0 || source >= kKeySources || heldForReplay_) return;
  queue_.push_back({EventKind::Key, TouchPhase::Began, PointerAction::Move, Vec2{0}, static_cast<int>(key), down, false, source});
}

void Input::InjectBack() {
  InjectKey(Key::Escape, true);
  InjectKey(Key::Escape, false);
}

void Input::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    spdlog::error("screen size {}x{} refused", width, height);
    return;
  }
  if (heldForReplay_) return;
  screenSize_ = Vec2(static_cast<float>(width), static_cast<float>(height));
}

void Input::BeginFrame(World&) { Advance(); }

Input::State Input::Save() const {
  return {{queue_.begin(), queue_.end()}, touches_, mouse_, keys_, keyHolders_, mousePosition_, pointerFinger_,
          steeringClaimed_, steeringClaimedBefore_, screenSize_, focusLost_, focusLostQueued_};
}

void Input::Restore(const State& s) {
  queue_.assign(s.queue.begin(), s.queue.end());
  carried_ = queue_.size();
  touches_ = s.touches;
  mouse_ = s.mouse;
  keys_ = s.keys;
  keyHolders_ = s.keyHolders;
  mousePosition_ = s.mousePosition;
  pointerFinger_ = s.pointerFinger;
  steeringClaimed_ = s.steeringClaimed;
  steeringClaimedBefore_ = s.steeringClaimedBefore;
  screenSize_ = s.screenSize;
  focusLost_ = s.focusLost;
  focusLostQueued_ = s.focusLostQueued;
}

void Input::Advance() {
  if (observer_) {
    injected_.assign(queue_.begin() + static_cast<std::ptrdiff_t>(std::min(carried_, queue_.size())), queue_.end());
    observer_(*this, injected_, focusLostQueued_);
  }
  // Last frame's edges end; finished touches go; the rest stand still until an event says otherwise.
  for (Button& b : mouse_) b.down = b.up = false;
  for (Button& b : keys_) b.down = b.up = false;
  focusLost_ = std::exchange(focusLostQueued_, false);
  text_.swap(textQueued_);
  textQueued_.clear();
  steeringClaimedBefore_ = steeringClaimed_;
  steeringClaimed_ = false;
  std::erase_if(touches_, [](const Touch& t) { return IsFinal(t.phase); });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2{0};
  }
  // Events apply in order; one that must wait keeps everything after it about the same
  // finger, button or key waiting too, so order is never lost.
  std::deque<Event> waiting;
  auto blocked = [&waiting](const Event& e) {
    return std::any_of(waiting.begin(), waiting.end(), [&e](const Event& w) { return w.kind == e.kind && w.id == e.id; });
  };
  for (const Event& e : queue_)
    if (blocked(e) || !Apply(e)) waiting.push_back(e);
  queue_ = std::move(waiting);
  carried_ = queue_.size();
}

bool Input::Apply(const Event& e) {
  switch (e.kind) {
    case EventKind::Touch: return ApplyTouch(e);
    case EventKind::Pointer:
      if (e.action != PointerAction::Move && !ApplyButton(mouse_[static_cast<size_t>(e.id)], e.action == PointerAction::Down))
        return false;
      mousePosition_ = e.position;
      return true;
    case EventKind::Key: return ApplyKey(e);
  }
  return true;
}

bool Input::ApplyButton(Button& b, bool down) {
  if (down) {
    if (b.held) return true;  // a repeat
    if (b.up) return false;   // released and pressed again in one frame: the press waits
    b.held = b.down = true;
    return true;
  }
  if (!b.held) return true;  // a release of nothing
  if (b.down) return false;  // pressed this frame: it is seen held for this frame at least
  b.held = false;
  b.up = true;
  return true;
}

bool Input::ApplyKey(const Event& e) {
  unsigned& holders = keyHolders_[static_cast<size_t>(e.id)];
  const unsigned next = e.down ? holders | (1u << e.source) : holders & ~(1u << e.source);
  // Only the first holder presses the key and only the last one releases it.
  if ((holders != 0) != (next != 0) && !ApplyButton(keys_[static_cast<size_t>(e.id)], e.down)) return false;
  holders = next;
  return true;
}

Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

bool Input::ApplyTouch(const Event& e) {
  Touch* t = FindTouch(e.id);
  if (e.phase == TouchPhase::Began) {
    if (t) {
      if (IsFinal(t->phase)) return false;  // the finger went up this frame: down again next frame
      spdlog::warn("finger {} began twice; taken as a move", e.id);
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      return true;
    }
    if (e.drivesPointer && pointerFinger_ < 0 && !mouse_[0].held) {
      if (mouse_[0].up) return false;  // the button was released this frame: press it again next frame
      ApplyButton(mouse_[0], true);
      mousePosition_ = e.position;
      pointerFinger_ = e.id;
    }
    touches_.push_back({e.id, TouchPhase::Began, e.position, Vec2{0}});
    return true;
  }
  if (!t || IsFinal(t->phase)) {
    if (!t) spdlog::debug("finger {} {} without a touch", e.id, TouchPhaseName(e.phase));
    return t == nullptr;  // after an end in this frame, wait; of an unknown finger, drop
  }
  if (IsFinal(e.phase) && t->phase == TouchPhase::Began) return false;  // seen down for one frame first
  t->deltaPosition += e.position - t->position;
  t->position = e.position;
  if (IsFinal(e.phase))
    t->phase = e.phase;
  else if (t->phase != TouchPhase::Began)
    t->phase = TouchPhase::Moved;
  if (e.id == pointerFinger_) {
    mousePosition_ = e.position;
    if (IsFinal(e.phase)) {
      ApplyButton(mouse_[0], false);
      pointerFinger_ = -1;
    }
  }
  return true;
}

}  // namespace wopple
