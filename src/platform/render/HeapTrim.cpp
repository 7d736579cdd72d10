#include "platform/render/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wopple {

void HeapTrim::After(uint64_t freedBytes) {
  if (freedBytes - trimmedAt_ < kEvery) return;
  trimmedAt_ = freedBytes;
  ++trims_;
#if defined(__GLIBC__)
  malloc_trim(0);  // also the free pages inside the heap, not only its top
#endif
}

}  // namespace wopple
