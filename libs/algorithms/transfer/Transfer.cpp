/*
 * Builds linear corrections that carry data from one instrument onto another, either of whole
 * spectra before a model sees them (pds, cca) or of the model's predictions afterwards
 * (slopeBias). The two spectral routes share the input check and return the same F and b: pds
 * solves one small regression per master column, cca derives a single global map from singular
 * value decompositions. Results start out as ResultError and become ResultOk as the last step, so
 * an early return needs to set just the message. Fit first, test the status, then call apply,
 * which does not look at it.
 */
#include "algorithms/transfer/Transfer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace KVB {
namespace Transfer {

namespace {

// The master's size is tested first, so once the shapes match the slave has at least two rows and
// one column too. The message is written on refusal alone.
bool checkPair(const arma::mat& master, const arma::mat& slave, QString& message)
{
    if (master.n_rows < 2 || master.n_cols < 1) {
        message = QCoreApplication::translate("KVB::Transfer", "The transfer needs at least two transfer samples.");
        return false;
    }
    if (master.n_rows != slave.n_rows || master.n_cols != slave.n_cols) {
        message = QCoreApplication::translate("KVB::Transfer", "Master (%1 x %2) and slave (%3 x %4) do not match.")
                      .arg(master.n_rows)
                      .arg(master.n_cols)
                      .arg(slave.n_rows)
                      .arg(slave.n_cols);
        return false;
    }
    if (!master.is_finite() || !slave.is_finite()) {
        message = QCoreApplication::translate("KVB::Transfer",
                                              "The transfer samples hold values that are NaN or infinite.");
        return false;
    }
    return true;
}

// Least squares through the leading singular directions of A: at most k of
// them, none below tol times the largest singular value.
arma::vec truncatedSolve(const arma::mat& A, const arma::vec& y, int k, double tol)
{
    arma::mat U, V;
    arma::vec s;
    // A window that is all zero, or whose decomposition fails, gives zero coefficients; in pds
    // that leaves the column's slope at the identity.
    if (!arma::svd_econ(U, s, V, A) || s.is_empty() || s(0) <= 0.0)
        return arma::zeros<arma::vec>(A.n_cols);
    arma::vec x = arma::zeros<arma::vec>(A.n_cols);
    const arma::uword keep = std::min<arma::uword>(arma::uword(std::max(k, 0)), s.n_elem);
    // Singular values come in descending order, so the first one at or below the threshold ends
    // the sum. With s = (10, 1, 0.0005) and tol = 1e-4 the threshold is 0.001 and two directions
    // are kept.
    for (arma::uword i = 0; i < keep && s(i) > tol * s(0); ++i)
        x += V.col(i) * (arma::dot(U.col(i), y) / s(i));
    return x;
}

// Counts the leading values of a descending s above rel times the first; an empty or all-zero s
// gives 0.
arma::uword numericalRank(const arma::vec& s, double rel)
{
    arma::uword r = 0;
    while (r < s.n_elem && s(r) > rel * s(0))
        ++r;
    return r;
}

} // namespace

arma::mat SpectralMap::apply(const arma::mat& slave) const
{
    arma::mat out = slave * F;
    out.each_row() += b;
    return out;
}

SpectralMap pds(const arma::mat& master, const arma::mat& slave, const PdsParameters& p)
{
    SpectralMap r;
    if (!checkPair(master, slave, r.message))
        return r;
    // Written as a negated range test so that a NaN tolerance is refused as well.
    if (p.window < 1 || p.components < 1 || !(p.tolerance > 0.0 && p.tolerance < 1.0)) {
        r.message = QCoreApplication::translate("KVB::Transfer", "The PDS parameters are out of range.");
        return r;
    }
    try {
        const arma::uword n = master.n_rows, cols = master.n_cols;
        const arma::sword half = p.window / 2;
        // Centring n rows leaves a rank of at most n - 1, hence one component less with background
        // correction: 10 samples and 12 requested components give k = 9.
        const int k = std::min<int>(p.components, int(n) - (p.backgroundCorrection ? 1 : 0));
        const arma::rowvec mMean = arma::mean(master, 0), sMean = arma::mean(slave, 0);
        r.F.zeros(cols, cols);
        r.b.zeros(cols);
        for (arma::uword j = 0; j < cols; ++j) {
            // Signed arithmetic, since j - half would wrap around in an unsigned type. With window
            // 5 and 100 columns, j = 0 uses columns 0..2, j = 50 uses 48..52 and j = 99 uses
            // 97..99. An even window of 4 also reaches two columns to each side.
            const arma::uword lo = arma::uword(std::max<arma::sword>(0, arma::sword(j) - half));
            const arma::uword hi = arma::uword(std::min<arma::sword>(arma::sword(cols) - 1, arma::sword(j) + half));
            arma::mat W = slave.cols(lo, hi);
            arma::vec d = master.col(j) - slave.col(j);
            if (p.backgroundCorrection) {
                W.each_row() -= sMean.cols(lo, hi);
                d -= mMean(j) - sMean(j);
            }
            const arma::vec coef = truncatedSolve(W, d, k, p.tolerance);
            r.F.submat(lo, j, hi, j) = coef;
            // The regression predicted master_j - slave_j; adding 1 on the diagonal puts slave_j
            // back, so column j of F predicts master_j itself.
            r.F(j, j) += 1.0;
            // Needs the finished column of F, diagonal included: b(j) is what makes the mean slave
            // spectrum map onto the mean master value.
            if (p.backgroundCorrection)
                r.b(j) = mMean(j) - arma::dot(sMean.cols(lo, hi), r.F.submat(lo, j, hi, j));
        }
        r.status = ResultOk;
    } catch (const std::bad_alloc&) {
        // Drops a partly filled F and b before reporting the failure.
        r = SpectralMap();
        r.message = QCoreApplication::translate("KVB::Transfer", "Not enough memory for the transfer.");
        r.status = ResultOutOfMemory;
    }
    return r;
}

SpectralMap cca(const arma::mat& master, const arma::mat& slave)
{
    SpectralMap r;
    if (!checkPair(master, slave, r.message))
        return r;
    try {
        const arma::rowvec mMean = arma::mean(master, 0), sMean = arma::mean(slave, 0);
        const arma::mat Mc = master.each_row() - mMean, Sc = slave.each_row() - sMean;
        arma::mat Um, Vm, Us, Vs;
        arma::vec sm, ss;
        // Refusing a zero leading singular value also guarantees k >= 1 below; with k = 0 the
        // unsigned k - 1 in the column ranges would wrap around.
        if (!arma::svd_econ(Um, sm, Vm, Mc) || !arma::svd_econ(Us, ss, Vs, Sc) || sm.is_empty() || ss.is_empty()
            || sm(0) <= 0.0 || ss(0) <= 0.0) {
            r.message = QCoreApplication::translate("KVB::Transfer", "The transfer samples do not vary.");
            return r;
        }
        const arma::uword k = std::min({numericalRank(sm, 1e-10), numericalRank(ss, 1e-10), master.n_rows - 1});
        // Scores scaled to unit variance (whitened): their canonical
        // directions are the singular vectors of the cross-product.
        const arma::mat Zm = Um.cols(0, k - 1), Zs = Us.cols(0, k - 1);
        arma::mat A, C;
        arma::vec rho;
        if (!arma::svd(A, rho, C, Zs.t() * Zm)) {
            r.message = QCoreApplication::translate("KVB::Transfer", "The canonical correlation analysis failed.");
            return r;
        }
        // Slave spectrum -> whitened slave scores -> canonical variates u ->
        // predicted master variates rho·u -> whitened master scores ->
        // master spectrum.
        const arma::mat toZs = Vs.cols(0, k - 1) * arma::diagmat(1.0 / ss.head(k));
        const arma::mat fromZm = arma::diagmat(sm.head(k)) * Vm.cols(0, k - 1).t();
        // All k variates are kept, so A, rho and C multiply back to Zs'Zm, and the arbitrary signs
        // of the singular vectors cancel out of F.
        r.F = toZs * A.cols(0, k - 1) * arma::diagmat(rho.head(k)) * C.cols(0, k - 1).t() * fromZm;
        // What lies outside the transfer samples' slave subspace is passed
        // on unchanged: equal instruments give F = I.
        const arma::mat Vk = Vs.cols(0, k - 1);
        r.F += arma::eye(Sc.n_cols, Sc.n_cols) - Vk * Vk.t();
        // Computed from the complete F, so that the mean slave spectrum lands on the mean master
        // spectrum.
        r.b = mMean - sMean * r.F;
        r.status = ResultOk;
    } catch (const std::bad_alloc&) {
        r = SpectralMap();
        r.message = QCoreApplication::translate("KVB::Transfer", "Not enough memory for the transfer.");
        r.status = ResultOutOfMemory;
    }
    return r;
}

// Columns beyond the fitted responses are returned uncorrected.
arma::mat SlopeBias::apply(const arma::mat& predicted) const
{
    arma::mat out = predicted;
    for (arma::uword j = 0; j < out.n_cols && j < slope.n_elem; ++j)
        out.col(j) = (out.col(j) - offset(j)) / slope(j);
    return out;
}

// For references 1, 2, 3 and predictions 2.5, 4.5, 6.5 the slope is 4 / 2 = 2 and the offset 4.5 -
// 2 * 2 = 0.5, so apply turns 6.5 back into 3.
SlopeBias slopeBias(const arma::mat& predicted, const arma::mat& reference)
{
    SlopeBias r;
    if (predicted.n_rows < 2 || predicted.n_rows != reference.n_rows || predicted.n_cols != reference.n_cols
        || predicted.n_cols == 0) {
        r.message = QCoreApplication::translate(
            "KVB::Transfer", "Slope/bias needs at least two samples with predicted and reference values.");
        return r;
    }
    if (!predicted.is_finite() || !reference.is_finite()) {
        r.message = QCoreApplication::translate("KVB::Transfer",
                                                "The predicted or reference values are NaN or infinite.");
        return r;
    }
    r.slope.set_size(predicted.n_cols);
    r.offset.set_size(predicted.n_cols);
    for (arma::uword j = 0; j < predicted.n_cols; ++j) {
        const arma::vec y = reference.col(j), f = predicted.col(j);
        const double ym = arma::mean(y), fm = arma::mean(f);
        const double syy = arma::dot(y - ym, y - ym);
        const double slope = syy > 0.0 ? arma::dot(y - ym, f - fm) / syy : 0.0;
        // Keeps apply from dividing by a vanishing slope. Constant references arrive here as slope
        // 0, and the negated test catches NaN too; a clearly negative slope passes. After a
        // refusal, slope and offset are filled just for the responses before j.
        if (!(std::abs(slope) > 1e-12 * std::max(1.0, arma::abs(f).max()))) {
            r.message = QCoreApplication::translate(
                            "KVB::Transfer", "The predictions of response %1 do not follow its reference values.")
                            .arg(j + 1);
            return r;
        }
        r.slope(j) = slope;
        r.offset(j) = fm - slope * ym;
    }
    r.status = ResultOk;
    return r;
}

} // namespace Transfer
} // namespace KVB
