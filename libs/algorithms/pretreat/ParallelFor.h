#pragma once

#include <functional>

namespace KVB {

// Splits [0, count) into contiguous chunks of at least minChunk items and
// runs body(begin, end) on each, on up to `threads` threads (the calling
// thread takes one chunk). Chunks are disjoint, so bodies that write only
// their own items need no locking. An exception thrown by a body is
// rethrown on the calling thread after every chunk has finished.
void parallelFor(int count, int threads, int minChunk, const std::function<void(int begin, int end)>& body);

} // namespace KVB
