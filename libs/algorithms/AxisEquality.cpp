/*
 * Decides whether two wavelength axes match, within a tolerance taken from the spacing of the
 * first one, and whether an axis merely counts its columns.
 */
#include "algorithms/AxisEquality.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace KVB {

namespace {

// The median distance between neighbouring wavelengths (0 for fewer than two).
double medianAxisStep(const arma::rowvec& axis)
{
    if (axis.n_elem < 2)
        return 0.0;
    std::vector<double> steps;
    steps.reserve(axis.n_elem - 1);
    for (arma::uword i = 1; i < axis.n_elem; ++i)
        steps.push_back(std::fabs(axis[i] - axis[i - 1]));
    // A partial sort is enough to put the middle step in its place. With an even number of steps
    // the upper middle one is taken: steps 1 and 2 give 2.
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

} // namespace

double axisTolerance(const arma::rowvec& axis)
{
    if (axis.is_empty())
        return 0.0;
    const double step = medianAxisStep(axis);
    if (step > 0.0 && std::isfinite(step))
        return step / 20.0;
    return 1e-6 * std::max(1.0, std::fabs(axis[0]));
}

long firstAxisDifference(const arma::rowvec& a, const arma::rowvec& b)
{
    if (a.is_empty())
        return b.is_empty() ? -1 : 0;
    const double tolerance = axisTolerance(a);
    // The comparison is negated so that a NaN in either axis counts as a difference. When b is
    // shorter, the position just past its end is returned.
    for (arma::uword i = 0; i < a.n_elem; ++i)
        if (i >= b.n_elem || !(std::fabs(a[i] - b[i]) <= tolerance))
            return long(i);
    return b.n_elem > a.n_elem ? long(a.n_elem) : -1;
}

bool sameAxis(const arma::rowvec& a, const arma::rowvec& b)
{
    return a.n_elem == b.n_elem && firstAxisDifference(a, b) < 0;
}

bool isCountAxis(const arma::rowvec& axis)
{
    if (axis.n_elem < 2 || !(axis[0] == 0.0 || axis[0] == 1.0))
        return false;
    for (arma::uword i = 0; i < axis.n_elem; ++i)
        if (axis[i] != axis[0] + double(i))
            return false;
    return true;
}

} // namespace KVB
