#pragma once

#include <QtGlobal>

// Memory that is filled right after its allocation: asking the kernel to
// back it with huge pages saves most of the page faults of that first
// touch. Buffers below 32 MiB are left alone, as is every system but Linux.
void preferHugePages(void* data, qsizetype bytes);
