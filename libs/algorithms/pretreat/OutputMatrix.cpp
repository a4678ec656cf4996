/*
 * Lets a result go straight into the caller's matrix when that cannot disturb the input, and
 * otherwise into a fresh one that replaces it at the end.
 */
#include "algorithms/pretreat/OutputMatrix.h"

#include <cstdint>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace KVB {

void setSizeLarge(arma::mat& m, arma::uword rows, arma::uword cols)
{
    m.set_size(rows, cols);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::size_t bytes = std::size_t(m.n_elem) * sizeof(double);
    if (bytes >= (std::size_t(4) << 20)) {
        // The advice covers whole pages only, so begin rounds up and end rounds down: a buffer at
        // address 5000 gives begin 8192.
        const std::uintptr_t page = 4096;
        const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(m.memptr()) + page - 1) & ~(page - 1);
        const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(m.memptr()) + bytes) & ~(page - 1);
        if (end > begin)
            madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);   // advice only; failure is harmless
    }
#endif
}

bool OutputMatrix::writesInPlace(const arma::mat& out, const arma::mat& input, arma::uword rows, arma::uword cols)
{
    // Comparing mem as well catches two matrix objects that share one buffer.
    return &out != &input && out.n_rows == rows && out.n_cols == cols && !out.is_empty() && out.mem != input.mem;
}

OutputMatrix::OutputMatrix(arma::mat& out, const arma::mat& input, arma::uword rows, arma::uword cols)
    : m_out(out), m_direct(writesInPlace(out, input, rows, cols))
{
    if (!m_direct)
        setSizeLarge(m_fresh, rows, cols);
}

void OutputMatrix::finish()
{
    if (!m_direct)
        m_out = std::move(m_fresh);
}

} // namespace KVB
