#pragma once
#include <memory>

#include "platform/engine/EngineService.h"
#include "platform/prefs/PrefStore.h"

namespace wopple {

// The progress store as a service of the frame: writes commit as they happen (a moment's writes
// together, when the moment ends, always within the call that stores them), and every frame ends
// with a flush, so nothing committed in a frame outlives it unsynced.
class StoreService : public EngineService {
 public:
  explicit StoreService(std::unique_ptr<PrefStore> store) : store_(std::move(store)) {}
  PrefStore& store() { return *store_; }
  void EndFrame(World&) override { store_->Flush(); }

 private:
  std::unique_ptr<PrefStore> store_;
};

}  // namespace wopple
