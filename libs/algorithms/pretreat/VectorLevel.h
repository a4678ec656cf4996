#pragma once

namespace KVB {

// The widest vector unit of this processor that the hot kernels have a
// version for (SquaredDistances, WindowFilter, RowKernels): each keeps one
// function per level, built with a `target` attribute, and calls the one
// named here. Base is the baseline the program builds for (SSE2 on x86-64).
//
// The kernels choose by hand, never with target_clones or an ifunc: an
// ifunc's resolver runs while the dynamic loader relocates the library,
// before a sanitizer's runtime has started, and the instrumented resolver
// crashes every program of a ThreadSanitizer build there. The no_ifunc test
// keeps them out of every library.
enum class VectorLevel { Base, Avx2, Avx512 };

// Asked of the processor on the first call, then kept.
VectorLevel vectorLevel();

} // namespace KVB
