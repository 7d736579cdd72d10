/*
 * Keeps started coroutines in a list and resumes those whose wait has ended. Start runs a routine
 * to its first wait; after that, ResumeFrame serves frame and timed waits, and ResumeEndOfFrame
 * those for the end of the frame. A stopped or finished entry stays in the list, marked cancelled,
 * until Compact runs at the end of a pass, so indices hold while the pass is under way.
 */
#include "platform/engine/RoutineScheduler.h"

#include <algorithm>

namespace wopple {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine, const GameTime& time) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  // Entries live behind pointers because a routine may start others while it runs; the list can
  // then grow without moving the entry Resume is using.
  entries_.push_back(std::make_unique<Entry>(Entry{nextId_++, &owner, h}));
  Entry& e = *entries_.back();
  const RoutineHandle handle{e.id};
  Resume(e, time);  // a routine runs at once up to its first wait
  return handle;
}

void RoutineScheduler::Resume(Entry& e, const GameTime& time) {
  e.running = true;
  e.handle.resume();
  e.running = false;
  // A coroutine must not be destroyed while it runs, so a Stop from inside it only sets the flag,
  // which is acted on here once it has suspended.
  if (e.cancelled || e.handle.done()) {
    Finish(e);
    return;
  }
  // Arm the wait the routine just asked for.
  RoutineWait& w = e.handle.promise().wait;
  w.sinceFrame = time.frameCount;
  // At time 2.0 a wait of 0.5 comes due at 2.5.
  if (w.kind == WaitKind::Seconds) w.until = time.time + w.seconds;
  if (w.kind == WaitKind::RealSeconds) w.until = time.unscaledTime + w.seconds;
}

void RoutineScheduler::Finish(Entry& e) {
  if (e.handle) e.handle.destroy();
  e.handle = {};
  e.cancelled = true;
}

// Ids start at 1, so an empty handle matches nothing.
void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) {
      if (e->running) e->cancelled = true;  // it is on the stack: finished when it next waits
      else Finish(*e);
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner && !e->cancelled) {
      if (e->running) e->cancelled = true;
      else Finish(*e);
    }
}

bool RoutineScheduler::Due(const Entry& e, const GameTime& time) const {
  const RoutineWait& w = e.handle.promise().wait;
  if (w.sinceFrame >= time.frameCount) return false;  // never in the frame that started the wait
  switch (w.kind) {
    case WaitKind::NextFrame: return true;
    case WaitKind::Seconds: return time.time >= w.until;
    case WaitKind::RealSeconds: return time.unscaledTime >= w.until;
    default: return false;
  }
}

void RoutineScheduler::ResumeFrame(const GameTime& time) {
  // Walk a snapshot: routines started during this pass wait for the next one.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (!e.cancelled && e.handle && Due(e, time)) Resume(e, time);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame(const GameTime& time) {
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    // There is no frame check here: a wait begun earlier in this frame ends in the same frame.
    if (!e.cancelled && e.handle && e.handle.promise().wait.kind == WaitKind::EndOfFrame) Resume(e, time);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->cancelled && !e->running; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const std::unique_ptr<Entry>& e) { return !e->cancelled; }));
}

}  // namespace wopple
