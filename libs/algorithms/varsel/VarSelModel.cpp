/*
 * Provides the fitting and coefficient steps on which the variable selection builds. fitModel
 * copies the data and hands the copies to fitModelInPlace, which preprocesses them and runs PLS or
 * PCR; coefficients then turns the factors into regression vectors. withNoise widens X before such
 * fits, and reliability condenses the coefficients of many fits into one figure per variable.
 */
#include "algorithms/varsel/VarSelModel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <random>

#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/FactorAlgorithms.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace VarSel {

Result fitModel(const arma::mat& X, const arma::mat& Y, const ModelSpec& spec, ModelFit& out, QString& message)
{
    if (X.n_rows < 2 || X.n_cols < 1 || Y.n_rows != X.n_rows || Y.n_cols < 1) {
        message = QCoreApplication::translate("KVB::VarSel", "The data do not have the sizes a model needs.");
        return ResultError;
    }
    // The copies keep the caller's X and Y unchanged and end up as the preprocessed data stored in
    // out.
    out.Xp = X;
    out.Yp = Y;
    return fitModelInPlace(out.Xp, out.Yp, spec, out.f, message);
}

Result fitModelInPlace(arma::mat& X, arma::mat& Y, const ModelSpec& spec, LatentFactors& f, QString& message)
{
    if (X.n_rows < 2 || X.n_cols < 1 || Y.n_rows != X.n_rows || Y.n_cols < 1) {
        message = QCoreApplication::translate("KVB::VarSel", "The data do not have the sizes a model needs.");
        return ResultError;
    }
    CDataPretreat::CenterScaler xs, ys;
    if (xs.fit(X, spec.center, spec.scale, arma::rowvec(), message) != ResultOk
        || ys.fit(Y, spec.center, spec.scale, arma::rowvec(), message) != ResultOk)
        return ResultError;
    // The data are overwritten only once both scalers are fitted.
    xs.apply(X, X);
    ys.apply(Y, Y);
    // The integer spec.algorithm is read as a PLS or a PCR code depending on kind, so the two have
    // to be set together.
    if (spec.kind == ModelKind::PLS)
        return Factors::fitPls(X, Y, spec.components, PLS1::PLS_Algorithm(spec.algorithm), f, message);
    return Factors::fitPcr(X, Y, spec.components, PCR1::PCR_Algorithm(spec.algorithm), f, message);
}

void gatherRows(const arma::mat& X, const arma::uvec& rows, arma::mat& out)
{
    // Raw pointers bypass bounds checks: each index must be below X.n_rows, and out must not share
    // memory with X.
    const arma::uword k = rows.n_elem;
    const arma::uword* at = rows.memptr();
    for (arma::uword j = 0; j < X.n_cols; ++j) {
        const double* src = X.colptr(j);
        double* dst = out.colptr(j);
        for (arma::uword i = 0; i < k; ++i)
            dst[i] = src[at[i]];
    }
}

arma::mat coefficients(const LatentFactors& f, int a)
{
    // The count is clamped to the components present: with three fitted, a = 5 uses 3 and a = 0
    // uses 1.
    const arma::uword k = arma::uword(std::max(1, std::min<int>(a, int(f.R.n_cols))));
    return f.R.cols(0, k - 1) * f.Q.cols(0, k - 1).t();
}

arma::mat withNoise(const arma::mat& X, arma::uword k, double scale, unsigned long long seed)
{
    arma::mat out(X.n_rows, X.n_cols + k);
    out.cols(0, X.n_cols - 1) = X;
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    // The amplitude follows the data: relative to X's largest magnitude, so
    // that a change of units changes nothing.
    double big = 0.0;
    for (const double v : X)
        if (std::isfinite(v))
            big = std::max(big, std::abs(v));
    // With scale 1e-10 and a largest finite magnitude of 250 the noise stays below 2.5e-8. An X of
    // zeros falls back to scale itself, so the noise does not vanish.
    const double amplitude = scale * (big > 0.0 ? big : 1.0);
    for (arma::uword j = X.n_cols; j < out.n_cols; ++j)
        for (arma::uword i = 0; i < X.n_rows; ++i)
            out(i, j) = u(gen) * amplitude;
    return out;
}

arma::rowvec reliability(const arma::mat& samples)
{
    arma::rowvec c(samples.n_cols, arma::fill::zeros);
    if (samples.n_rows < 2)
        return c;
    for (arma::uword j = 0; j < c.n_elem; ++j) {
        // mean / std does not change with a common factor: taken of the
        // column divided by a power of two near its largest magnitude, so
        // that the squares of very large or very small coefficients stay in
        // range.
        const arma::vec col = samples.col(j) / ModelStats::powerOfTwoScale(samples.col(j));
        const double m = arma::mean(col), s = arma::stddev(col, 0);
        // Samples 2, 4, 6 give 4 / 2 = 2. Equal nonzero samples have no spread and give an
        // infinity with the sign of the mean.
        c(j) = s > 0 ? m / s : (m == 0 ? 0.0 : std::copysign(HUGE_VAL, m));
    }
    return c;
}

} // namespace VarSel
} // namespace KVB
