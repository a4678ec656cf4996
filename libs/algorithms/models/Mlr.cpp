/*
 * Fits multiple linear regression by least squares on the preprocessed X, taken from a thin
 * singular value decomposition, and applies the resulting coefficients to new samples. The input
 * is checked first, then the whole set is fitted and its coefficients are turned back to original
 * units, from which the fit, residuals and leverages follow. With a segment vector, the same
 * fitting steps are repeated without each segment in turn to predict the rows left out. The public
 * fit function wraps this work, turns exceptions into a status and clears partial results.
 * Prediction needs a successfully fitted model and uses only its coefficients, not its scalers.
 */
#include "algorithms/models/Mlr.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

#include "algorithms/ResultText.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace MLR {

namespace {

using CDataPretreat::CenterScaler;

// Thin decomposition Xp = U diag(s) V' with the coefficients solved from it. U is kept because the
// leverages are computed from its rows.
struct LsFit
{
    arma::mat U, V;
    arma::vec s;
    arma::mat B;   // p x m, preprocessed space
};

Result leastSquares(const arma::mat& Xp, const arma::mat& Yp, LsFit& fit, int& rank, QString& message)
{
    // The divide-and-conquer method is tried first, and the standard one only if that does not
    // converge.
    if (!arma::svd_econ(fit.U, fit.s, fit.V, Xp, "both", "dc") && !arma::svd_econ(fit.U, fit.s, fit.V, Xp, "both", "std")) {
        message = QCoreApplication::translate("KVB::MLR", "The singular value decomposition of X failed.");
        return ResultError;
    }
    // Singular values at or below this tolerance count as zero. It grows with the matrix size and
    // the largest value: for 20 x 5 data with s[0] = 100 it is 20 * 2.2e-16 * 100, about 4.4e-13.
    const double tol = double(std::max(Xp.n_rows, Xp.n_cols)) * std::numeric_limits<double>::epsilon()
                       * (fit.s.is_empty() ? 0.0 : fit.s[0]);
    rank = int(arma::accu(fit.s > tol));
    if (rank < int(Xp.n_cols)) {
        message = QCoreApplication::translate(
                      "KVB::MLR",
                      "X is singular: rank %1 for %2 variables (collinear or constant columns, or too "
                      "few samples). Remove variables or use a latent-variable model.")
                      .arg(rank)
                      .arg(Xp.n_cols);
        return ResultError;
    }
    // B = V S^-1 U'Y
    arma::mat UtY = fit.U.t() * Yp;
    // Divides row k of U'Y by s_k. The rank check above has returned unless all p singular values
    // exceed the tolerance, so no divisor is zero.
    UtY.each_col() /= fit.s;
    fit.B = fit.V * UtY;
    return ResultOk;
}

// Does the work of fitMlr and may throw. On failure r can be partly filled; the caller clears it.
Result fitImpl(const arma::mat& X, const arma::mat& Y, const MlrParameters& params, MlrResult& r)
{
    const arma::uword n = X.n_rows, p = X.n_cols;
    if (n == 0 || p == 0) {
        r.message =
            QCoreApplication::translate("KVB::MLR", "No data: X has %1 samples and %2 variables.").arg(n).arg(p);
        return ResultError;
    }
    if (Y.n_cols == 0 || Y.n_rows != n) {
        r.message = QCoreApplication::translate("KVB::MLR",
                                                "MLR needs Y for every sample: Y has %1 x %2 values for %3 samples.")
                        .arg(Y.n_rows)
                        .arg(Y.n_cols)
                        .arg(n);
        return ResultError;
    }
    if (!X.is_finite() || !Y.is_finite()) {
        r.message = QCoreApplication::translate("KVB::MLR", "X or Y holds values that are NaN or infinite.");
        return ResultError;
    }
    const int c = params.withIntercept ? 1 : 0;
    // Leaves at least one residual degree of freedom, n - p - c, for the division further down.
    // Three variables with an intercept need 5 samples: 5 - 3 - 1 = 1.
    if (n < p + c + 1) {
        r.message = QCoreApplication::translate(
                        "KVB::MLR", "Too few samples: MLR on %1 variables needs at least %2 samples, there are %3.")
                        .arg(p)
                        .arg(p + c + 1)
                        .arg(n);
        return ResultError;
    }
    const auto center = params.withIntercept ? CDataPretreat::CenterMean : CDataPretreat::CenterNone;
    const arma::uword m = Y.n_cols;

    // Refits both scalers on the rows it is given, so a cross-validation part takes nothing from
    // the samples it leaves out.
    auto fitPart = [&](const arma::mat& Xc, const arma::mat& Yc, CenterScaler& xs, CenterScaler& ys, LsFit& fit,
                       int& rank, QString& message) {
        if (xs.fit(Xc, center, params.scale, params.xWeights, message) != ResultOk)
            return ResultError;
        if (ys.fit(Yc, center, CDataPretreat::ScaleNone, arma::rowvec(), message) != ResultOk)
            return ResultError;
        return leastSquares(xs.apply(Xc), ys.apply(Yc), fit, rank, message);
    };
    // Coefficients in original units: b = f_x .* B, b0 = c_y - c_x b.
    auto original = [&](const CenterScaler& xs, const CenterScaler& ys, const arma::mat& B) {
        // One row per response, intercept last. Y is centred but not scaled, so only its centre
        // enters. With f = 0.5, B = 4, c_x = 10 and c_y = 30, b = 2 and b0 = 30 - 20 = 10; x = 12
        // then gives 34, the same as 30 + (12 - 10) * 0.5 * 4.
        arma::mat C(m, p + 1);
        for (arma::uword j = 0; j < m; ++j) {
            const arma::rowvec b = xs.factor() % B.col(j).t();
            C.row(j).head(p) = b;
            C(j, p) = ys.center()[j] - arma::dot(xs.center(), b);
        }
        return C;
    };
    auto predict = [&](const arma::mat& C, const arma::mat& Xn) {
        arma::mat Yh = Xn * C.cols(0, p - 1).t();
        Yh.each_row() += C.col(p).t();
        return Yh;
    };

    LsFit fit;
    if (fitPart(X, Y, r.xScaler, r.yScaler, fit, r.rank, r.message) != ResultOk)
        return ResultError;
    r.conditionNumber = fit.s[0] / fit.s[fit.s.n_elem - 1];
    r.coefficients = original(r.xScaler, r.yScaler, fit.B);
    r.yFit = predict(r.coefficients, X);
    r.yResiduals = Y - r.yFit;
    // The squared row sums of U are the diagonal of the projection onto the preprocessed X; 1/n is
    // the share of the intercept. Over all samples the leverages add up to p + c.
    r.leverage = arma::sum(arma::square(fit.U), 1) + (params.withIntercept ? 1.0 / double(n) : 0.0);
    const double dof = double(n) - double(p) - c;
    // Of residuals divided by a power of two near their size where their
    // squares would leave the range of a double (y of extreme magnitude).
    const double es = ModelStats::rangeScale(r.yResiduals);
    const arma::rowvec sd = es * arma::sqrt(arma::sum(arma::square(r.yResiduals / es), 0) / dof);
    r.yStudentized = r.yResiduals;
    r.yStudentized.each_row() /= sd;
    // Rounding can lift a leverage slightly above 1, and the clamp keeps the root real. A leverage
    // of 0.75 divides by 0.5, so a residual of one sd becomes 2.
    r.yStudentized.each_col() /= arma::sqrt(arma::clamp(1.0 - r.leverage, 0.0, arma::datum::inf));
    // A leverage of 1 or a response with zero sd divides by zero; such entries are stored as NaN,
    // never as infinity.
    r.yStudentized.elem(arma::find_nonfinite(r.yStudentized)).fill(std::numeric_limits<double>::quiet_NaN());

    if (!params.cvIndex.is_empty()) {
        if (Gfun::checkCVindex(params.cvIndex, int(n), int(p), params.withIntercept, r.message) != ResultOk)
            return ResultError;
        r.crossValidated = true;
        // Filled segment by segment below, so the segments must together cover every row.
        r.yCV.set_size(n, m);
        const auto segments = Gfun::cvSegments(params.cvIndex);
        for (size_t fi = 0; fi < segments.size(); ++fi) {
            if (params.control) {
                // Polled once before each segment; a fit already running is not interrupted.
                if (params.control->cancelledAfterPause()) {
                    r.message = cancelledMessage();
                    return ResultCancelled;
                }
            }
            // Marks the rows to fit on: with n = 6 and segment rows 1 and 4, cal becomes 0, 2, 3,
            // 5.
            arma::uvec keep(n, arma::fill::ones);
            keep.elem(segments[fi]).zeros();
            const arma::uvec cal = arma::find(keep);
            CenterScaler xs, ys;
            LsFit f;
            // Kept local so that the rank of the whole-set fit in r is not overwritten.
            int rank = 0;
            QString text;
            // A part can be singular although the whole set is not, for example when a column is
            // constant without the segment. One such part fails the whole call.
            if (fitPart(X.rows(cal), Y.rows(cal), xs, ys, f, rank, text) != ResultOk) {
                r.message =
                    QCoreApplication::translate("KVB::MLR", "Cross-validation segment %1: %2").arg(fi + 1).arg(text);
                return ResultError;
            }
            r.yCV.rows(segments[fi]) = predict(original(xs, ys, f.B), X.rows(segments[fi]));
        }
        r.yCVResiduals = Y - r.yCV;
    }
    // Without cross-validation an empty matrix takes the place of the predictions.
    r.diagnostics.resize(m);
    for (arma::uword j = 0; j < m; ++j)
        r.diagnostics[j] = ModelStats::predictionDiagnostics(Y.col(j), r.yFit.col(j),
                                                             r.crossValidated ? arma::mat(r.yCV.col(j)) : arma::mat());
    return ResultOk;
}

} // namespace

Result fitMlr(const arma::mat& X, const arma::mat& Y, const MlrParameters& params, MlrResult& result)
{
    result = MlrResult();
    Result status;
    try {
        status = fitImpl(X, Y, params, result);
    } catch (const std::bad_alloc&) {
        // This handler must precede the one for std::exception, the base class of bad_alloc.
        status = ResultOutOfMemory;
        result.message = QCoreApplication::translate("KVB::MLR", "Not enough memory for MLR.");
    } catch (const std::exception& e) {
        status = ResultError;
        result.message = computationFailedMessage(e);
    }
    if (status != ResultOk) {
        // Copied out first, because the reset would erase the reason for the failure.
        const QString message = result.message;
        result = MlrResult();
        result.message = message;
    }
    result.status = status;
    return status;
}

// Takes new samples in original units. The output is emptied before any check, so it stays empty
// on failure and must not be the same matrix as Xnew.
Result predictMlr(const MlrResult& model, const arma::mat& Xnew, arma::mat& yPredicted, QString& message)
{
    yPredicted.reset();
    // The last column is the intercept. The test for zero columns keeps the unsigned subtraction
    // from wrapping on a model without coefficients.
    const arma::uword p = model.coefficients.n_cols > 0 ? model.coefficients.n_cols - 1 : 0;
    if (model.status != ResultOk || p == 0) {
        message = QCoreApplication::translate("KVB::MLR", "The model was not fitted.");
        return ResultError;
    }
    if (Xnew.n_cols != p) {
        message = QCoreApplication::translate("KVB::MLR", "The new samples have %1 variables, the model %2.")
                      .arg(Xnew.n_cols)
                      .arg(p);
        return ResultDataMismatch;
    }
    if (!Xnew.is_finite()) {
        message = QCoreApplication::translate("KVB::MLR", "The new samples hold values that are NaN or infinite.");
        return ResultError;
    }
    yPredicted = Xnew * model.coefficients.cols(0, p - 1).t();
    yPredicted.each_row() += model.coefficients.col(p).t();
    return ResultOk;
}

} // namespace MLR
} // namespace KVB
