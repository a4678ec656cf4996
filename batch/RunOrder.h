#pragma once

// The orders a background run relies on, told to ThreadSanitizer.
//
// Qt orders a run: the worker's result reaches the dialog through the event
// queue, and the dialog waits for the worker's thread to end
// (QThread::wait). Qt is not built with the sanitizer, which sees neither
// order and would report everything the run made and the dialog then reads.
// In the ThreadSanitizer build (scripts/tsan.sh) these calls tell it; in
// every other build they are empty.

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace RunOrder {

// What this thread did so far comes before whatever follows taken(key).
inline void published(const void* key)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(key));
#else
    (void)key;
#endif
}

inline void taken(const void* key)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(key));
#else
    (void)key;
#endif
}

} // namespace RunOrder
