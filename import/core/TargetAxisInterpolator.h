#pragma once

#include <armadillo>

// Brings the rows of a table onto a target axis by linear interpolation.
class TargetAxisInterpolator
{
public:
    // data: N x n values over axis (n values, rising or falling); the result
    // is N x m over target. Target points strictly outside the axis range
    // become 0; points inside it, the ends included, are interpolated. An
    // axis that turns back, or one whose length differs from the data's
    // width, gives NaN rows. Empty data gives an empty result.
    static arma::mat interpolateToTargetAxis(const arma::mat& data, const arma::rowvec& axis,
                                             const arma::rowvec& target);
};
