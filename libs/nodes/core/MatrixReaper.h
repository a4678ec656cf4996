#pragma once

#include <armadillo>

namespace KVB {
namespace Interfaces {

// Frees large matrices on a thread of its own when the GUI thread lets them
// go, so that dropping a big result (hundreds of megabytes handed back to
// the system page by page) never holds up the user interface. Matrices let
// go on any other thread, and small ones, are freed at once.
class MatrixReaper
{
public:
    // Below this many bytes a matrix is freed where it is let go.
    static constexpr size_t kLargeBytes = size_t(4) << 20;

    // Takes m's memory (m is left empty) and frees it, on the reaper's
    // thread when the caller is the application's main thread and m large.
    static void release(arma::mat& m);

    // Waits until everything handed over so far is freed (for tests and
    // measurements).
    static void drain();
};

} // namespace Interfaces
} // namespace KVB
