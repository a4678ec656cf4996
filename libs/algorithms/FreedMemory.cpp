#include "algorithms/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace KVB {

void keepFreedMemory()
{
#if defined(__GLIBC__)
    // Setting either value also stops the library from moving the mapping
    // threshold by itself, so both are set.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

} // namespace KVB
