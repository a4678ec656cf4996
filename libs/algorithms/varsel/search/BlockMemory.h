#pragma once

#include <armadillo>

#include <cstddef>
#include <optional>

namespace KVB {
namespace VarSelSearch {

// Memory for one large block of a fit, kept from fit to fit on one thread.
// Blocks of some size are asked of the system in huge pages where it offers
// them (Linux): filling fresh memory costs a page fault per page, the faults
// of several threads wait on one another, and a huge page takes one fault
// where small pages take 512.
class BlockMemory
{
public:
    BlockMemory() = default;
    ~BlockMemory();
    BlockMemory(const BlockMemory&) = delete;
    BlockMemory& operator=(const BlockMemory&) = delete;

    // A rows x cols matrix on this memory, its entries undefined (the last
    // matrix's, where they overlap); valid until the next call. The memory
    // grows when asked for more and never shrinks.
    arma::mat& matrix(arma::uword rows, arma::uword cols);
    // The matrix of the last call (empty before the first).
    arma::mat& last();

private:
    double* m_data = nullptr;
    std::size_t m_capacity = 0;   // entries
    std::optional<arma::mat> m_view;
};

} // namespace VarSelSearch
} // namespace KVB
