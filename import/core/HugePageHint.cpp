/*
 * Advises the Linux kernel to use huge pages inside a large buffer.
 */
#include "import/core/HugePageHint.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

void preferHugePages(void* data, qsizetype bytes)
{
#ifdef __linux__
    if (bytes < (qsizetype(32) << 20))
        return;
    const quintptr huge = quintptr(2) << 20;
    // The start is rounded up and the end down, so nothing outside the buffer is advised.
    const quintptr begin = (quintptr(data) + huge - 1) & ~(huge - 1);
    const quintptr end = (quintptr(data) + quintptr(bytes)) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), size_t(end - begin), MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}
