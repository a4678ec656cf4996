/*
 * Hands out matrices laid over one raw allocation that is reused from call to call. matrix
 * replaces the allocation only when more entries are asked for than it holds, then builds a new
 * view on it. The view does not own the memory, so it is dropped before the memory is freed.
 */
#include "algorithms/varsel/search/BlockMemory.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace KVB {
namespace VarSelSearch {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;
// From this size on a block is placed on whole huge pages.
constexpr std::size_t kHugeFrom = std::size_t(1) << 20;

} // namespace

BlockMemory::~BlockMemory()
{
    m_view.reset();
    std::free(m_data);
}

arma::mat& BlockMemory::matrix(arma::uword rows, arma::uword cols)
{
    const std::size_t need = std::size_t(rows) * std::size_t(cols);
    if (need == 0) {
        m_view.emplace(rows, cols);
        return *m_view;
    }
    if (need > m_capacity) {
        m_view.reset();
        std::free(m_data);
        // Cleared before the new request: if that throws, the destructor must not free the old
        // block again.
        m_data = nullptr;
        m_capacity = 0;
        std::size_t bytes = need * sizeof(double);
        std::size_t alignment = 64;
        if (bytes >= kHugeFrom) {
            // Rounded up to whole huge pages: 200000 entries need 1600000 bytes, take 2097152 and
            // give a capacity of 262144.
            bytes = (bytes + kHugePage - 1) / kHugePage * kHugePage;
            alignment = kHugePage;
        }
        void* p = nullptr;
        if (posix_memalign(&p, alignment, bytes) != 0)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        if (alignment == kHugePage)
            madvise(p, bytes, MADV_HUGEPAGE);   // a hint: refused, small pages serve
#endif
        m_data = static_cast<double*>(p);
        m_capacity = bytes / sizeof(double);
    }
    // The flags make the matrix use this memory without copying and stay bound to it.
    m_view.emplace(m_data, rows, cols, false, true);
    return *m_view;
}

arma::mat& BlockMemory::last()
{
    if (!m_view)
        m_view.emplace();
    return *m_view;
}

} // namespace VarSelSearch
} // namespace KVB
