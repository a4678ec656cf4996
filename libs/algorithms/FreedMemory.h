#pragma once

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

} // namespace KVB
