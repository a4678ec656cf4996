#pragma once

#include <armadillo>

#include <functional>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace CDataPretreat {

// Column centring, scaling and variable weighting of a data matrix (samples
// in rows), fitted on the calibration rows and then applied unchanged to
// any other rows:
//
//   x'_ij = (x_ij - c_j) * f_j,   f_j = w_j / s_j
//
// c_j the column centre (mean, median or minimum; 0 for none), s_j the column
// spread (sqrt of the standard deviation, the standard deviation with n - 1,
// or the interquartile range with linearly interpolated quartiles; 1 for
// none, and 1 for a column whose spread is zero or negligible against its
// magnitude, so that a constant column is left unscaled) and w_j the
// variable weight (1 when no weights are given).
class CenterScaler
{
public:
    // Fits the centre and factor rows on X. weights is empty (all 1) or has
    // one finite, non-negative entry per column. Returns ResultError with a
    // message for a bad code, bad weights, no rows, or values that are not
    // finite.
    Result fit(const arma::mat& X, CenterMethod center, ScaleMethod scale, const arma::rowvec& weights,
               QString& message);

    // The same fit on the given rows of X only, writing those rows centred
    // and scaled to out (rows.n_elem x p) as apply would: one column at a
    // time, without a copy of the rows. The same results as fit on
    // X.rows(rows) followed by apply. Given a control record, a cancel is
    // looked for every few columns (ResultCancelled, nothing kept). Columns
    // are shared among up to `threads` threads; each is done as on one.
    Result fitRows(const arma::mat& X, const arma::uvec& rows, CenterMethod center, ScaleMethod scale,
                   const arma::rowvec& weights, arma::mat& out, QString& message,
                   const KVB_OrvaneDLL_Control_Data* control = nullptr, int threads = 1);

    // The same fit from column statistics of the rows instead of the rows:
    // mean, standard deviation (n - 1), first row and largest magnitude of
    // each column. Only for centring by the mean or none and scaling by the
    // standard deviation, Pareto or none (ResultError otherwise); the
    // arguments are trusted to be finite and of one length (checked sizes).
    Result fitFromMoments(const arma::rowvec& mean, const arma::rowvec& sd, const arma::rowvec& firstRow,
                          const arma::rowvec& maxAbs, CenterMethod center, ScaleMethod scale,
                          const arma::rowvec& weights);

    // Sets a fitted state kept elsewhere (a stored model). The three rows must
    // have the same length and finite entries; otherwise returns ResultError
    // and keeps the current state.
    Result restore(const arma::rowvec& center, const arma::rowvec& spread, const arma::rowvec& factor,
                   bool centred);

    // out = (X - c) .* f; X and out may be the same object.
    void apply(const arma::mat& X, arma::mat& out) const;
    arma::mat apply(const arma::mat& X) const;
    // X = X' ./ f + c, the inverse of apply (columns with f = 0 give c).
    arma::mat unapply(const arma::mat& Xp) const;

    const arma::rowvec& center() const { return m_center; }
    const arma::rowvec& factor() const { return m_factor; }
    // Spread s_j that was divided out (1 where the column was not scaled).
    const arma::rowvec& spread() const { return m_spread; }
    bool isCentred() const { return m_centered; }

private:
    // Turns the raw spreads in m_spread into the used ones and sets m_factor.
    void finishSpread(ScaleMethod scale, const arma::rowvec& weights, const arma::rowvec& firstRow,
                      const std::function<double(arma::uword)>& magnitude);

    arma::rowvec m_center;
    arma::rowvec m_spread;
    arma::rowvec m_factor;
    bool m_centered = false;
};

} // namespace CDataPretreat
} // namespace KVB
