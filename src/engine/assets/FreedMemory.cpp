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

} // namespace engine
