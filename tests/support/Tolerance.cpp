/*
 * Measures how far computed numbers lie from their references, or decides whether they agree. One
 * group returns a deviation for the test to hold against its own tolerance, the other a yes or no.
 * The matrix functions compare shapes or element counts before they subtract, because Armadillo
 * raises an error for operands of different sizes. No function calls another or keeps state, so
 * the rule of one can change without moving the rest.
 */
#include "support/Tolerance.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace TestSupport {

double relDev(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return arma::datum::inf;
    // One scale serves the whole matrix: with b = {0, 4} and a = {0.1, 4} the result is 0.1 / 4 =
    // 0.025, although the first reference is 0.
    const double scale = arma::abs(b).max();
    return arma::abs(a - b).max() / (scale > 0 ? scale : 1.0);
}

double relDevFinite(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return arma::datum::inf;
    if (a.is_empty())
        return 0.0;
    // Where the reference is NaN (an undefined figure), so must the result be.
    if (arma::any(arma::vectorise(arma::conv_to<arma::umat>::from(a != a) != arma::conv_to<arma::umat>::from(b != b))))
        return arma::datum::inf;
    // Infinite reference entries drop out here together with the NaN ones.
    const arma::uvec ok = arma::find_finite(b);
    if (ok.is_empty())
        return 0.0;
    const double scale = arma::abs(b.elem(ok)).max();
    return arma::abs(a.elem(ok) - b.elem(ok)).max() / (scale > 0 ? scale : 1.0);
}

double maxElementRelDiff(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return HUGE_VAL;
    // The inner max gives a row of column maxima, the outer one their largest. 5.5 against 5
    // counts 0.5 / 5 = 0.1, while 0.3 against 0.1 counts 0.2 / 1 = 0.2.
    return arma::max(arma::max(arma::abs(a - b) / arma::max(arma::ones(arma::size(b)), arma::abs(b))));
}

double maxAbsDiff(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return std::nan("");
    double m = 0.0;
    for (arma::uword k = 0; k < a.n_elem; ++k) {
        // NaN needs its own branch: std::max(m, NaN) keeps m, so a one-sided NaN would otherwise
        // go unnoticed.
        if (std::isnan(a[k]) || std::isnan(b[k])) {
            if (std::isnan(a[k]) != std::isnan(b[k]))
                return std::nan("");
            continue;
        }
        m = std::max(m, std::abs(a[k] - b[k]));
    }
    return m;
}

bool nearScaled(const arma::mat& a, const arma::mat& b, double tol)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return false;
    // The empty test comes first because max() has no value to give for an empty matrix.
    return a.is_empty() || arma::abs(a - b).max() <= tol * std::max(1.0, arma::abs(b).max());
}

bool nearRel(const arma::mat& a, const arma::mat& b, double tol)
{
    return a.n_elem > 0 && arma::size(a) == arma::size(b) && arma::approx_equal(a, b, "reldiff", tol);
}

bool closeRel(double a, double b, double tol)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::abs(a - b) <= tol * std::max(1.0, std::abs(b));
}

bool closeSym(double a, double b, double tol)
{
    // Swapping a and b gives the same answer. A NaN on either side makes the comparison false.
    return std::abs(a - b) <= tol * std::max(1.0, std::max(std::abs(a), std::abs(b)));
}

bool closeRelAbs(double a, double b, double rel, double absTol)
{
    // With b = 100, rel = 0.01 and absTol = 0.001 the allowance is 1.001; at b = 0 just absTol
    // remains.
    return std::abs(a - b) <= rel * std::abs(b) + absTol;
}

bool nearAbs(const arma::mat& a, const arma::mat& b, double tol)
{
    return !a.is_empty() && arma::size(a) == arma::size(b) && arma::abs(a - b).max() <= tol;
}

bool approxAbs(const arma::mat& a, const arma::mat& b, double tol)
{
    return a.n_elem == b.n_elem && arma::approx_equal(a, b, "absdiff", tol);
}

bool sameBits(const arma::mat& a, const arma::mat& b)
{
    return a.n_rows == b.n_rows && a.n_cols == b.n_cols
           && (a.n_elem == 0 || std::memcmp(a.memptr(), b.memptr(), a.n_elem * sizeof(double)) == 0);
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof(double)) == 0;
}

bool sameBitsOrNaN(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

bool equalOrBothNaN(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool equalOrBothNaN(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return false;
    for (arma::uword i = 0; i < a.n_elem; ++i)
        if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i]))))
            return false;
    return true;
}

bool equalValues(const arma::mat& a, const arma::mat& b)
{
    return arma::size(a) == arma::size(b) && arma::all(arma::vectorise(a == b));
}

bool equalElements(const arma::rowvec& a, const arma::rowvec& b)
{
    return a.n_elem == b.n_elem && arma::all(a == b);
}

bool equalElements(const arma::Col<unsigned int>& a, const arma::Col<unsigned int>& b)
{
    return a.n_elem == b.n_elem && arma::all(a == b);
}

} // namespace TestSupport
