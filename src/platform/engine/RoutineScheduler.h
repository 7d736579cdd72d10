#pragma once
#include <memory>
#include <vector>

#include "platform/engine/GameTime.h"
#include "platform/engine/Routine.h"

namespace wopple {

class Behaviour;

// Runs the timed routines of every behaviour at the points of the frame where they wait.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(Behaviour& owner, Routine routine, const GameTime& time);
  void Stop(RoutineHandle handle);
  void StopAll(const Behaviour& owner);
  // After Update: routines waiting for a frame or for seconds whose time has come.
  void ResumeFrame(const GameTime& time);
  // After drawing: routines waiting for the end of the frame.
  void ResumeEndOfFrame(const GameTime& time);
  size_t Count() const;

 private:
  struct Entry {
    uint64_t id;
    const Behaviour* owner;
    Routine::Handle handle;
    bool running = false;
    bool cancelled = false;
  };
  void Resume(Entry& entry, const GameTime& time);
  void Finish(Entry& entry);
  void Compact();
  bool Due(const Entry& entry, const GameTime& time) const;

  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace wopple
