#include "engine/assets/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0); // every heap, not only the main one
#endif
}

void ReturnLargeBlocksWhenFreed()
{
#if defined(__GLIBC__)
    // The allocator's own starting bar, held fixed: setting it stops the raising.
    constexpr int kLargeBlockBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

} // namespace engine
