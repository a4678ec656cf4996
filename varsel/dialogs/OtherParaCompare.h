#pragma once

#include <armadillo>

#include <cmath>

// The comparisons the other-parameter records of the search methods share.
namespace OtherParaCompare {

// Floating-point values count as equal within 1e-8.
inline bool differs(double a, double b)
{
    return std::abs(a - b) > 1e-8;
}

// Segment vectors differ in any element; vectors of different lengths come
// from different data and always differ.
inline bool differs(const arma::Col<unsigned int>& a, const arma::Col<unsigned int>& b)
{
    return a.n_elem != b.n_elem || arma::any(a != b);
}

} // namespace OtherParaCompare
