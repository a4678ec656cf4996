#pragma once

#include <cstddef>

namespace KVB {

// Keeps memory the program frees for its next allocations instead of giving
// it back to the system at once. The C library's defaults map each block of
// more than 128 KB afresh and unmap it when freed, and trim the heap as soon
// as 128 KB lie free at its top: every matrix a computation makes then
// costs a page fault per 4 KB page when first written, which took most of
// the time of a cross-validated model (a 20,000 x 200 PLS spent 0.28 of its
// 0.39 s so). With this, blocks of up to 32 MB come from the heap and up to
// 256 MB may stay free at its top; larger blocks are mapped as before.
// Called once, first thing in main(), before any thread is started.
void keepFreedMemory();

// Asks the system to back the block [data, data + bytes) with huge pages
// (2 MB on x86-64) where it offers them on request (Linux's transparent
// huge pages in their "madvise" mode), so that the first writes to a large
// fresh matrix take a page fault per 2 MB instead of one per 4 KB: the
// faults, not the writes, are most of the time of making such a matrix
// (copying 4,500 x 2,000 values took 0.26 s to a fresh block, 0.02 s to
// one so advised and 0.005 s to one written before, on a virtual machine
// with 8 cores). Only the whole huge pages inside the block are advised;
// blocks under 4 MB are left alone. A hint: without effect where the
// system has no such pages or does not take it.
void preferHugePages(void* data, std::size_t bytes);

} // namespace KVB
