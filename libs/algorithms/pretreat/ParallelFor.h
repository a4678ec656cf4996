#pragma once

#include <cstddef>
#include <functional>

namespace KVB {

// Splits [0, count) into contiguous chunks of at least minChunk items and
// runs body(begin, end) on each, on up to `threads` threads (the calling
// thread among them), a free thread taking the next chunk. The chunks
// depend only on the arguments, not on which thread ran first. Chunks are
// disjoint, so bodies that write only
// their own items need no locking. An exception thrown by a body is
// rethrown on the calling thread after every chunk has finished.
void parallelFor(int count, int threads, int minChunk, const std::function<void(int begin, int end)>& body);

// Copies count doubles from `from` to `to` (not overlapping), a large block
// in stretches on up to `threads` threads: one thread alone does not reach
// the memory's speed.
void copyDoubles(const double* from, double* to, std::size_t count, int threads);

} // namespace KVB
