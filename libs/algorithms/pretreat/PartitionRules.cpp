/*
 * Ranks the samples by y, marks evenly spaced inner ranks for validation and lists the unmarked
 * ranks before the marked ones.
 */
#include "algorithms/pretreat/PartitionRules.h"

#include <cmath>
#include <vector>

int KVB::Partition::yUniformOrder(arma::Col<unsigned int>& order, const arma::vec& y, int validationCount)
{
    const int n = int(y.n_elem);
    if (n < 3 || validationCount < 1 || validationCount > n - 2 || !y.is_finite())
        return -1;
    const arma::uvec ranked = arma::stable_sort_index(y, "ascend");
    std::vector<char> isValidation(size_t(n), 0);
    for (int k = 0; k < validationCount; ++k) {
        // The step (n - 2) / validationCount is at least 1, so no rank is marked twice: 3 of 10
        // samples gives ranks 2, 5 and 7.
        const int pos = int(std::floor(1.0 + (k + 0.5) * double(n - 2) / double(validationCount)));
        isValidation[size_t(pos)] = 1;
    }
    arma::Col<unsigned int> out(static_cast<arma::uword>(n));
    arma::uword at = 0;
    for (int r = 0; r < n; ++r)
        if (!isValidation[size_t(r)])
            out(at++) = unsigned(ranked(arma::uword(r)));
    for (int r = 0; r < n; ++r)
        if (isValidation[size_t(r)])
            out(at++) = unsigned(ranked(arma::uword(r)));
    order = out;
    return 0;
}
