#pragma once
#include <cstdint>

namespace wopple {

// Hands heap memory back to the system once the drawing caches have freed a good deal of
// pixels. The C library keeps freed blocks for reuse, so the textures of one panel's entry
// motion would otherwise stay resident as holes in the heap, and the process's memory would
// step up with every new peak instead of coming back down.
class HeapTrim {
 public:
  static constexpr uint64_t kEvery = uint64_t{4} << 20;
  // `freedBytes`: all the pixel bytes the caches have freed so far.
  void After(uint64_t freedBytes);
  int trims() const { return trims_; }

 private:
  uint64_t trimmedAt_ = 0;
  int trims_ = 0;
};

}  // namespace wopple
