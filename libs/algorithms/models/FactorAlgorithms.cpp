#include "algorithms/models/FactorAlgorithms.h"

#include <QCoreApplication>

#include <cmath>
#include <functional>

#include "algorithms/FreedMemory.h"
#include "algorithms/ResultText.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/ProductPieces.h"
#include "algorithms/models/TruncatedSvd.h"

namespace KVB {
namespace Factors {

namespace {

// Relative size below which a score or cross-product counts as vanished.
constexpr double kVanishing = 1e-12;

QString tooFewDirections(int asked, int made)
{
    return QCoreApplication::translate("KVB::Factors",
                                       "Only %1 of the %2 components can be extracted: the data hold no further "
                                       "independent direction.")
        .arg(made)
        .arg(asked);
}

// Data whose largest magnitude lies outside [2^-400, 2^400] would overflow
// or underflow in the cross-products of the algorithms: they are fitted on
// a copy divided by a power of two near that magnitude (exact), and the
// factors are scaled back: T and U by sx, Q by sy / sx, t't by sx^2, one
// factor at a time so that no power of a scale need be held. Where a t't or
// a y loading then leaves the normal range of a double, or a score
// overflows, f.inRange is cleared: the true value is not representable.
double safeScale(const arma::mat& M)
{
    return ModelStats::rangeScale(M);
}

void scaleBack(LatentFactors& f, double sx, double sy)
{
    if (sx == 1.0 && sy == 1.0)
        return;
    f.T *= sx;
    f.U *= sx;
    // sy / sx is a power of two as well: exact whenever it is a normal double.
    const double ratio = sy / sx;
    const bool q = std::isnormal(ratio) ? ModelStats::scaleBack(f.Q, ratio, 1)
                                        : ModelStats::scaleBack(f.Q, sy, 1) & ModelStats::scaleBack(f.Q, sx, -1);
    const bool tt = ModelStats::scaleBack(f.tt, sx, 2);
    f.inRange = q && tt && f.T.is_finite() && f.U.is_finite();
}

// Waits while the run is paused; true (with the message set) once it is
// cancelled. Checked before every component and, through askBetweenPieces,
// between the blocks and pieces of every pass over X.
bool stopped(const KVB_OrvaneDLL_Control_Data* control, QString& message)
{
    if (!control)
        return false;
    if (!control->cancelledAfterPause())
        return false;
    message = cancelledMessage();
    return true;
}

// The factor algorithms build each component on the last: their products
// over X are taken in pieces on one BLAS thread only, where the pieces give
// the whole product's values (ProductPieces).
constexpr auto kOneBlasThread = Models::ProductPieces::Threads::OneBlasThread;

// stopped() as the products over X ask it between their pieces
// (ProductPieces); nothing to ask without a control record.
std::function<bool()> askBetweenPieces(const KVB_OrvaneDLL_Control_Data* control, QString& message)
{
    if (!control)
        return {};
    return [control, &message]() { return !stopped(control, message); };
}

// |M| (Frobenius), a block of columns at a time, `ask` asked before each
// block (false once it stopped the pass). Only a yardstick for the
// vanishing tests, on data within the range safeScale keeps them in: the
// blocks' squared norms are summed plainly.
bool frobeniusNorm(const arma::mat& M, const std::function<bool()>& ask, double& norm)
{
    const arma::uword cols = ModelStats::columnsPerBlock(M.n_rows);
    double ss = 0.0;
    for (arma::uword j0 = 0; j0 < M.n_cols; j0 += cols) {
        if (ask && !ask())
            return false;
        const arma::uword count = std::min(cols, M.n_cols - j0) * M.n_rows;
        const double b = arma::norm(arma::vec(const_cast<double*>(M.colptr(j0)), count, false, true));
        ss += b * b;
    }
    norm = std::sqrt(ss);
    return true;
}

bool checkSizes(const arma::mat& Xp, const arma::mat* Yp, int nComponents, QString& message)
{
    if (Xp.n_rows == 0 || Xp.n_cols == 0) {
        message = QCoreApplication::translate("KVB::Factors", "No data (%1 x %2).").arg(Xp.n_rows).arg(Xp.n_cols);
        return false;
    }
    if (nComponents < 1 || arma::uword(nComponents) > std::min(Xp.n_rows, Xp.n_cols)) {
        message = QCoreApplication::translate("KVB::Factors",
                                              "%1 components cannot be fitted on %2 samples x %3 variables.")
                      .arg(nComponents)
                      .arg(Xp.n_rows)
                      .arg(Xp.n_cols);
        return false;
    }
    if (Yp && (Yp->n_rows != Xp.n_rows || Yp->n_cols == 0)) {
        message = QCoreApplication::translate("KVB::Factors", "Y has %1 x %2 values for %3 samples.")
                      .arg(Yp->n_rows)
                      .arg(Yp->n_cols)
                      .arg(Xp.n_rows);
        return false;
    }
    return true;
}

// Turns v (and the paired columns) so that the largest-magnitude element of
// ref is positive; returns the sign applied.
double signOf(const arma::vec& ref)
{
    if (ref.is_empty())
        return 1.0;
    return ref[arma::index_max(arma::abs(ref))] < 0.0 ? -1.0 : 1.0;
}

// Dominant left singular vector of S (p x m) through the m x m eigenproblem.
arma::vec dominantDirection(const arma::mat& S)
{
    if (S.n_cols == 1)
        return arma::vec(S.col(0) / arma::norm(S.col(0)));
    arma::vec eigval;
    arma::mat eigvec;
    arma::eig_sym(eigval, eigvec, S.t() * S);
    arma::vec w = S * eigvec.col(eigvec.n_cols - 1);
    return w / arma::norm(w);
}

// NIPALS inner iteration on S = X_a'Y_a: w <- S q, q <- S'w, started from
// the column of S with the largest norm (the Y column of largest covariance).
arma::vec nipalsDirection(const arma::mat& S)
{
    if (S.n_cols == 1)
        return arma::vec(S.col(0) / arma::norm(S.col(0)));
    const arma::rowvec colNorms = arma::sqrt(arma::sum(arma::square(S), 0));
    arma::vec w = S.col(colNorms.index_max());
    w /= arma::norm(w);
    for (int it = 0; it < 100000; ++it) {
        arma::vec q = S.t() * w;
        arma::vec wNew = S * q;
        wNew /= arma::norm(wNew);
        const double change = arma::norm(wNew - w);
        w = std::move(wNew);
        if (change < 1e-14)
            break;
    }
    return w;
}

} // namespace

arma::mat yScores(const arma::mat& Yp, const arma::mat& T, const arma::mat& Q)
{
    arma::mat U(Yp.n_rows, T.n_cols);
    arma::mat Ya = Yp;
    for (arma::uword a = 0; a < T.n_cols; ++a) {
        const double qq = arma::dot(Q.col(a), Q.col(a));
        U.col(a) = qq > 0.0 ? arma::vec(Ya * Q.col(a) / qq) : arma::vec(Yp.n_rows, arma::fill::zeros);
        Ya -= T.col(a) * Q.col(a).t();
    }
    return U;
}

namespace {

Result plsNipals(const arma::mat& Xp, const arma::mat& Yp, int A, LatentFactors& f, QString& message,
                 const KVB_OrvaneDLL_Control_Data* control)
{
    const arma::uword p = Xp.n_cols, m = Yp.n_cols, n = Xp.n_rows;
    f.T.set_size(n, A); f.P.set_size(p, A); f.W.set_size(p, A); f.R.set_size(p, A);
    f.Q.set_size(m, A); f.U.set_size(n, A); f.tt.set_size(A);
    // The norm, the cross-product and each component's two products take a
    // pass over X each: a cancel is seen between their blocks and pieces.
    const std::function<bool()> ask = askBetweenPieces(control, message);
    double xNorm = 0.0;
    if (!frobeniusNorm(Xp, ask, xNorm))
        return ResultCancelled;
    const double sNorm0 = xNorm * arma::norm(Yp, "fro");
    arma::mat S;   // X_a'Y_a, deflated below
    if (!Models::ProductPieces::transposedProduct(Xp, Yp, S, ask, kOneBlasThread))
        return ResultCancelled;
    arma::mat Ya = Yp;
    for (int a = 0; a < A; ++a) {
        if (stopped(control, message))
            return ResultCancelled;
        if (!(arma::norm(S, "fro") > kVanishing * sNorm0)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        arma::vec w = nipalsDirection(S);
        w *= signOf(S.t() * w);
        // The earlier components' columns, read where they are (in an
        // expression a block of columns would be copied first).
        const arma::uword k = arma::uword(a);
        const arma::mat Tk(f.T.memptr(), n, k, false, true), Pk(f.P.memptr(), p, k, false, true);
        const arma::mat Rk(f.R.memptr(), p, k, false, true);
        // t = X_a w with X_a = Xp - T P'
        arma::vec t;
        if (!Models::ProductPieces::product(Xp, w, t, ask))
            return ResultCancelled;
        if (a > 0)
            t -= Tk * (Pk.t() * w);
        const double tt = arma::dot(t, t);
        if (!(std::sqrt(tt) > kVanishing * xNorm)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        arma::vec pa;
        if (!Models::ProductPieces::transposedProduct(Xp, t, pa, ask))
            return ResultCancelled;
        if (a > 0)
            pa -= Pk * (Tk.t() * t);
        pa /= tt;
        const arma::vec q = Ya.t() * t / tt;
        const double qq = arma::dot(q, q);
        f.U.col(a) = qq > 0.0 ? arma::vec(Ya * q / qq) : arma::vec(n, arma::fill::zeros);
        Ya -= t * q.t();
        S -= tt * pa * q.t();
        arma::vec r = w;
        if (a > 0)
            r -= Rk * (Pk.t() * w);
        f.T.col(a) = t; f.P.col(a) = pa; f.W.col(a) = w; f.R.col(a) = r; f.Q.col(a) = q; f.tt[a] = tt;
    }
    return ResultOk;
}

Result plsSimpls(const arma::mat& Xp, const arma::mat& Yp, int A, LatentFactors& f, QString& message,
                 const KVB_OrvaneDLL_Control_Data* control)
{
    const arma::uword p = Xp.n_cols, m = Yp.n_cols, n = Xp.n_rows;
    f.T.set_size(n, A); f.P.set_size(p, A); f.R.set_size(p, A); f.Q.set_size(m, A); f.tt.set_size(A);
    arma::mat V(p, A);   // orthonormal basis of the loadings
    // The norm, the cross-product and each component's two products take a
    // pass over X each: a cancel is seen between their blocks and pieces.
    const std::function<bool()> ask = askBetweenPieces(control, message);
    double xNorm = 0.0;
    if (!frobeniusNorm(Xp, ask, xNorm))
        return ResultCancelled;
    const double sNorm0 = xNorm * arma::norm(Yp, "fro");
    arma::mat S;
    if (!Models::ProductPieces::transposedProduct(Xp, Yp, S, ask, kOneBlasThread))
        return ResultCancelled;
    for (int a = 0; a < A; ++a) {
        if (stopped(control, message))
            return ResultCancelled;
        if (!(arma::norm(S, "fro") > kVanishing * sNorm0)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        arma::vec r = dominantDirection(S);
        r *= signOf(S.t() * r);
        arma::vec t;
        if (!Models::ProductPieces::product(Xp, r, t, ask))
            return ResultCancelled;
        if (a > 0) {
            // In exact arithmetic t is orthogonal to the earlier scores;
            // remove what rounding left, and the same combination from r
            // (t = Xp r stays exact): c = T't / t't per earlier component.
            const auto prev = arma::span(0, a - 1);
            for (int pass = 0; pass < 2; ++pass) {
                const arma::vec c = (f.T.cols(prev).t() * t) / f.tt.subvec(0, a - 1);
                t -= f.T.cols(prev) * c;
                r -= f.R.cols(prev) * c;
            }
        }
        const double tt = arma::dot(t, t);
        if (!(std::sqrt(tt) > kVanishing * xNorm)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        arma::vec pa;
        if (!Models::ProductPieces::transposedProduct(Xp, t, pa, ask))
            return ResultCancelled;
        pa /= tt;
        const arma::vec q = Yp.t() * t / tt;
        arma::vec v = pa;
        if (a > 0) {
            const auto prev = arma::span(0, a - 1);
            // Gram-Schmidt twice for a basis orthogonal to working precision.
            v -= V.cols(prev) * (V.cols(prev).t() * v);
            v -= V.cols(prev) * (V.cols(prev).t() * v);
        }
        v /= arma::norm(v);
        V.col(a) = v;
        S -= v * (v.t() * S);
        f.T.col(a) = t; f.P.col(a) = pa; f.R.col(a) = r; f.Q.col(a) = q; f.tt[a] = tt;
    }
    f.W = f.R;
    f.U = yScores(Yp, f.T, f.Q);
    return ResultOk;
}

// Improved kernel algorithm on the cross-products C = Xp'Xp (p x p) and
// XY = Xp'Yp (p x m). Fills P, W, R, Q and tt; O(p^2) per component.
Result kernelOnCrossProducts(const arma::mat& C, arma::mat XY, int A, LatentFactors& f, QString& message,
                             const KVB_OrvaneDLL_Control_Data* control)
{
    const arma::uword p = C.n_cols, m = XY.n_cols;
    const double xNorm = std::sqrt(std::max(0.0, arma::trace(C)));
    const double sNorm0 = arma::norm(XY, "fro");
    f.P.set_size(p, A); f.W.set_size(p, A); f.R.set_size(p, A); f.Q.set_size(m, A); f.tt.set_size(A);
    for (int a = 0; a < A; ++a) {
        if (stopped(control, message))
            return ResultCancelled;
        if (!(arma::norm(XY, "fro") > kVanishing * sNorm0)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        arma::vec w = dominantDirection(XY);
        w *= signOf(XY.t() * w);
        arma::vec r = w;
        if (a > 0) {
            // r = (I - R P') w makes t = Xp r orthogonal to the earlier
            // scores (p_k'r = t_k't / t_k't_k). In exact arithmetic once is
            // enough; the second pass removes what rounding left, which
            // otherwise grows with the components as the cross-product
            // squares the condition of the data.
            const auto prev = arma::span(0, a - 1);
            for (int pass = 0; pass < 2; ++pass)
                r -= f.R.cols(prev) * (f.P.cols(prev).t() * r);
        }
        const arma::vec Cr = C * r;
        const double tt = arma::dot(r, Cr);           // r'X'Xr
        if (!(std::sqrt(std::max(tt, 0.0)) > kVanishing * xNorm)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        const arma::vec pa = Cr / tt;                  // X'X r / t't
        const arma::vec q = XY.t() * r / tt;
        XY -= tt * pa * q.t();
        f.P.col(a) = pa; f.W.col(a) = w; f.R.col(a) = r; f.Q.col(a) = q; f.tt[a] = tt;
    }
    return ResultOk;
}

// The scores, their sums of squares and the Y scores from the data, once
// the weights R and the Y loadings Q are known; the scores' product over
// the data a piece at a time (false, with the message set, once cancelled),
// the pieces shared among `threads` threads when the BLAS runs on one.
bool completeFromData(const arma::mat& Xp, const arma::mat& Yp, LatentFactors& f, QString& message,
                      const KVB_OrvaneDLL_Control_Data* control, int threads = 1)
{
    if (!Models::ProductPieces::product(Xp, f.R, f.T, askBetweenPieces(control, message),
                                        Models::ProductPieces::Threads::AnyBlasThreads, threads))
        return false;
    f.tt = arma::sum(arma::square(f.T), 0).t();
    f.U = yScores(Yp, f.T, f.Q);
    return true;
}

// Wide kernel (Rannar, Lindgren, Geladi & Wold (1994), J. Chemometrics 8,
// 111) on K = Xp Xp' (n x n): the deflation X_a = (I - t t'/t't) X_{a-1}
// becomes K_a = (I - t t'/t't) K_{a-1} (I - t t'/t't), O(n^2) per
// component. Y_a is deflated by the same scores, so it is orthogonal to the
// earlier scores and X_a'Y_a = Xp'Y_a: the weight is w_a = Xp'v_a with
// v_a = Y_a c_a / |Xp'Y_a c_a|, c_a the dominant direction of
// Y_a'K_a Y_a = S_a'S_a. The p-space factors come from Xp at the end.
Result plsWideKernel(const arma::mat& Xp, const arma::mat& Yp, int A, LatentFactors& f, QString& message,
                     const KVB_OrvaneDLL_Control_Data* control)
{
    const arma::uword n = Xp.n_rows, m = Yp.n_cols;
    if (stopped(control, message))
        return ResultCancelled;
    arma::mat K = Xp * Xp.t();
    const double xNorm = std::sqrt(std::max(0.0, arma::trace(K)));
    arma::mat Ya = Yp;
    arma::mat V(n, A), Tk(n, A);
    f.Q.set_size(m, A);
    double sNorm0 = 0.0;
    for (int a = 0; a < A; ++a) {
        if (stopped(control, message))
            return ResultCancelled;
        const arma::mat KY = K * Ya;
        const arma::mat M = arma::symmatu(Ya.t() * KY);   // S_a'S_a, m x m
        const double sNorm = std::sqrt(std::max(0.0, arma::trace(M)));
        if (a == 0)
            sNorm0 = sNorm;
        if (!(sNorm > kVanishing * sNorm0) || !(sNorm > 0.0)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        arma::vec c(1, arma::fill::ones);
        if (m > 1) {
            arma::vec eigval;
            arma::mat eigvec;
            arma::eig_sym(eigval, eigvec, M);
            c = eigvec.col(m - 1);
        }
        const double len = std::sqrt(std::max(0.0, arma::dot(c, M * c)));   // |S_a c|
        arma::vec v = Ya * c / len;
        arma::vec t = KY * c / len;                                         // X_a w
        const double s = signOf(Ya.t() * t);                                // sign of S_a'w
        v *= s;
        t *= s;
        const double tt = arma::dot(t, t);
        if (!(std::sqrt(tt) > kVanishing * xNorm)) {
            message = tooFewDirections(A, a);
            return ResultError;
        }
        const arma::vec q = Ya.t() * t / tt;
        Ya -= t * q.t();
        const arma::vec kt = K * t;
        const double tkt = arma::dot(t, kt);
        K -= (t * kt.t() + kt * t.t()) / tt;
        K += (tkt / (tt * tt)) * (t * t.t());
        V.col(a) = v; Tk.col(a) = t; f.Q.col(a) = q;
    }
    f.W = Xp.t() * V;
    f.W.each_row() /= arma::sqrt(arma::sum(arma::square(f.W), 0));
    f.P = Xp.t() * Tk;
    f.P.each_row() /= arma::sum(arma::square(Tk), 0);
    f.R = f.W;
    for (int a = 1; a < A; ++a) {
        const auto prev = arma::span(0, a - 1);
        f.R.col(a) -= f.R.cols(prev) * (f.P.cols(prev).t() * f.W.col(a));
    }
    return completeFromData(Xp, Yp, f, message, control) ? ResultOk : ResultCancelled;
}

Result plsKernel(const arma::mat& Xp, const arma::mat& Yp, int A, LatentFactors& f, QString& message,
                 const KVB_OrvaneDLL_Control_Data* control)
{
    if (Xp.n_cols > Xp.n_rows)
        return plsWideKernel(Xp, Yp, A, f, message, control);
    // X'X of a large set is the longest single product of any fit: its
    // upper triangle is made a block of columns at a time.
    const std::function<bool()> ask = askBetweenPieces(control, message);
    arma::mat XtX, XtY;
    if (!Models::ProductPieces::crossProduct(Xp, XtX, ask) || !Models::ProductPieces::transposedProduct(Xp, Yp, XtY, ask, kOneBlasThread))
        return ResultCancelled;
    const Result r = kernelOnCrossProducts(XtX, XtY, A, f, message, control);
    if (r == ResultOk && !completeFromData(Xp, Yp, f, message, control))
        return ResultCancelled;
    return r;
}

} // namespace

Result fitPls(const arma::mat& Xp, const arma::mat& Yp, int nComponents, PLS1::PLS_Algorithm algorithm,
              LatentFactors& out, QString& message, const KVB_OrvaneDLL_Control_Data* control)
{
    out = LatentFactors();
    if (!checkSizes(Xp, &Yp, nComponents, message))
        return ResultError;
    // The scale takes a pass over X: a cancel is seen between its blocks.
    double sx = 1.0;
    if (!ModelStats::rangeScale(Xp, askBetweenPieces(control, message), sx) || stopped(control, message))
        return ResultCancelled;
    const double sy = safeScale(Yp);
    if (sx != 1.0 || sy != 1.0) {
        const Result r = fitPls(Xp / sx, Yp / sy, nComponents, algorithm, out, message, control);
        if (r == ResultOk)
            scaleBack(out, sx, sy);
        return r;
    }
    Result r;
    switch (algorithm) {
    case PLS1::PLS_NIPALS: r = plsNipals(Xp, Yp, nComponents, out, message, control); break;
    case PLS1::PLS_SIMPLS: r = plsSimpls(Xp, Yp, nComponents, out, message, control); break;
    case PLS1::PLS_Kernel: r = plsKernel(Xp, Yp, nComponents, out, message, control); break;
    default:
        message = QCoreApplication::translate("KVB::Factors", "Unknown PLS algorithm code %1.").arg(int(algorithm));
        return ResultError;
    }
    if (r != ResultOk)
        out = LatentFactors();
    return r;
}

Result fitPlsKernel(const arma::mat& XtX, const arma::mat& XtY, const arma::mat& Xp, const arma::mat& Yp,
                    int nComponents, LatentFactors& out, QString& message,
                    const KVB_OrvaneDLL_Control_Data* control, int threads)
{
    out = LatentFactors();
    const arma::uword p = XtX.n_rows;
    if (XtX.n_cols != p || XtY.n_rows != p || XtY.n_cols == 0 || nComponents < 1 || arma::uword(nComponents) > p) {
        message = QCoreApplication::translate("KVB::Factors",
                                              "%1 components cannot be fitted on cross-products of %2 variables.")
                      .arg(nComponents)
                      .arg(p);
        return ResultError;
    }
    const Result r = kernelOnCrossProducts(XtX, XtY, nComponents, out, message, control);
    if (r != ResultOk) {
        out = LatentFactors();
        return r;
    }
    if (!Xp.is_empty() && !completeFromData(Xp, Yp, out, message, control, threads)) {
        out = LatentFactors();
        return ResultCancelled;
    }
    return ResultOk;
}

namespace {

// fitPca; `spare`, when given, is Xp itself, which NIPALS may deflate in
// place.
Result fitPcaOn(const arma::mat& Xp, arma::mat* spare, int nComponents, PCA::PCA_Algorithm algorithm,
                LatentFactors& out, QString& message, const KVB_OrvaneDLL_Control_Data* control)
{
    out = LatentFactors();
    if (!checkSizes(Xp, nullptr, nComponents, message))
        return ResultError;
    if (const double sx = safeScale(Xp); sx != 1.0) {
        arma::mat scaled = Xp / sx;
        const Result r = fitPcaOn(scaled, &scaled, nComponents, algorithm, out, message, control);
        if (r == ResultOk)
            scaleBack(out, sx, 1.0);
        return r;
    }
    const arma::uword A = arma::uword(nComponents);
    const double xNorm = arma::norm(Xp, "fro");
    if (stopped(control, message))
        return ResultCancelled;
    // A few components of a large matrix: its largest triplets alone (the
    // full decomposition computes every one of them).
    const bool truncated = truncatedSvdPays(Xp.n_rows, Xp.n_cols, A);
    bool truncatedDone = false;
    if (algorithm == PCA::PCA_SVD && truncated) {
        bool cancelled = false;
        truncatedDone = truncatedSvd(Xp, A, out.T, out.P, control, cancelled);
        if (cancelled) {
            message = cancelledMessage();
            return ResultCancelled;
        }
        for (arma::uword a = 0; truncatedDone && a < A; ++a)
            if (!(arma::norm(out.T.col(a)) > kVanishing * xNorm))
                truncatedDone = false;   // the full decomposition says how many there are
    }
    if (truncatedDone) {
        // T = U S and P = V from the truncated decomposition.
    } else if (algorithm == PCA::PCA_SVD) {
        arma::mat U, V;
        arma::vec s;
        if (!arma::svd_econ(U, s, V, Xp, "both", "dc") && !arma::svd_econ(U, s, V, Xp, "both", "std")) {
            message = QCoreApplication::translate("KVB::Factors",
                                                  "The singular value decomposition of the data failed.");
            return ResultError;
        }
        for (arma::uword a = 0; a < A; ++a)
            if (!(s[a] > kVanishing * xNorm)) {
                message = tooFewDirections(nComponents, int(a));
                return ResultError;
            }
        out.P = V.cols(0, A - 1);
        out.T = U.cols(0, A - 1);
        out.T.each_row() %= s.subvec(0, A - 1).t();
    } else if (algorithm == PCA::PCA_NIPALS) {
        out.T.set_size(Xp.n_rows, A);
        out.P.set_size(Xp.n_cols, A);
        // Where two singular values lie close together the iteration creeps
        // (a rate of s2/s1 per step; noise components often need thousands
        // of steps). The components start from the right singular vectors
        // of what is left: the same fixed points, reached in a step or two.
        // Where few components are asked for (truncatedSvdPays), those come
        // from the largest triplets alone, as many as TruncatedSvd finds
        // to a decomposition's accuracy, and the next component past them
        // looks again on what is left then. Otherwise, and should a
        // component still creep, once it has taken about as many steps as a
        // full decomposition of what is left would cost, that decomposition
        // gives the starts of it and of the following ones.
        const int patience = int(std::min(Xp.n_rows, Xp.n_cols) / 10) + 50;
        // A triplet that leadingTriplets kept is already the iteration's
        // fixed point (its residual |E'u - s v| is below 1e-13 s, where the
        // iteration would stop at its first step): it is taken as it is,
        // t = u s and p = v, without the three passes over E of that step.
        // What is left, E = Xp - T P', is made only when it is read, with
        // all the components taken since in one product (one pass over it
        // where deflating each in turn takes one per component), in Xp
        // itself where the caller has no more use for it.
        arma::mat copy;
        arma::mat* E = nullptr;
        arma::uword deflated = 0;   // components subtracted from E
        const auto rest = [&](arma::uword upTo) -> const arma::mat& {
            if (deflated < upTo) {
                if (!E && spare) {
                    E = spare;
                } else if (!E) {
                    copy.set_size(Xp.n_rows, Xp.n_cols);
                    preferHugePages(copy.memptr(), sizeof(double) * copy.n_elem);
                    arma::arrayops::copy(copy.memptr(), Xp.memptr(), Xp.n_elem);
                    E = &copy;
                }
                *E -= out.T.cols(deflated, upTo - 1) * out.P.cols(deflated, upTo - 1).t();
                deflated = upTo;
            }
            return E ? *E : Xp;
        };
        arma::mat starts, startScores;
        arma::uword nextStart = 0;
        bool decomposed = false;   // the full decomposition was taken
        for (arma::uword a = 0; a < A; ++a) {
            if (stopped(control, message))
                return ResultCancelled;
            if (truncated && !decomposed && nextStart >= starts.n_cols) {
                if (leadingTriplets(rest(a), A - a, startScores, starts) == 0) {
                    starts.reset();
                    startScores.reset();
                }
                nextStart = 0;
            }
            arma::vec t, pa;
            const bool converged = !decomposed && nextStart < startScores.n_cols;
            if (converged) {
                t = startScores.col(nextStart);
                pa = starts.col(nextStart++);
            } else {
                const arma::mat& R = rest(a);
                if (nextStart < starts.n_cols) {
                    t = R * starts.col(nextStart++);
                } else {
                    const arma::rowvec colNorms = arma::sum(arma::square(R), 0);
                    t = R.col(colNorms.index_max());
                }
            }
            for (int it = 0; !converged && it < 20000; ++it) {
                const arma::mat& R = rest(a);
                if ((it & 63) == 63 && stopped(control, message))
                    return ResultCancelled;
                if (it == patience && !decomposed) {
                    arma::mat U, V;
                    arma::vec s;
                    // "both" runs the divide-and-conquer driver; asking for V
                    // alone falls back to a far slower one.
                    if (arma::svd_econ(U, s, V, R, "both", "dc") || arma::svd_econ(U, s, V, R, "both", "std")) {
                        starts = V.cols(0, std::min<arma::uword>(A - a, V.n_cols) - 1);
                        startScores.reset();
                        nextStart = 0;
                        decomposed = true;
                        t = R * starts.col(nextStart++);
                    }
                }
                pa = R.t() * t;
                const double pn = arma::norm(pa);
                if (!(pn > 0.0))
                    break;
                pa /= pn;
                arma::vec tNew = R * pa;
                const double change = arma::norm(tNew - t), size = arma::norm(tNew);
                t = std::move(tNew);
                if (change <= 1e-13 * size)
                    break;
            }
            if (!(arma::norm(t) > kVanishing * xNorm) || pa.n_elem != Xp.n_cols) {
                message = tooFewDirections(nComponents, int(a));
                return ResultError;
            }
            out.T.col(a) = t;
            out.P.col(a) = pa;
        }
    } else {
        message = QCoreApplication::translate("KVB::Factors", "Unknown PCA algorithm code %1.").arg(int(algorithm));
        return ResultError;
    }
    for (arma::uword a = 0; a < A; ++a)
        if (signOf(out.P.col(a)) < 0.0) {
            out.P.col(a) *= -1.0;
            out.T.col(a) *= -1.0;
        }
    out.W = out.P;
    out.R = out.P;
    out.tt = arma::sum(arma::square(out.T), 0).t();
    return ResultOk;
}

} // namespace

Result fitPca(const arma::mat& Xp, int nComponents, PCA::PCA_Algorithm algorithm, LatentFactors& out,
              QString& message, const KVB_OrvaneDLL_Control_Data* control)
{
    return fitPcaOn(Xp, nullptr, nComponents, algorithm, out, message, control);
}

Result fitPca(arma::mat&& Xp, int nComponents, PCA::PCA_Algorithm algorithm, LatentFactors& out, QString& message,
              const KVB_OrvaneDLL_Control_Data* control)
{
    return fitPcaOn(Xp, &Xp, nComponents, algorithm, out, message, control);
}

Result fitPcr(const arma::mat& Xp, const arma::mat& Yp, int nComponents, PCR1::PCR_Algorithm algorithm,
              LatentFactors& out, QString& message, const KVB_OrvaneDLL_Control_Data* control)
{
    if (Yp.n_rows != Xp.n_rows || Yp.n_cols == 0) {
        out = LatentFactors();
        message = QCoreApplication::translate("KVB::Factors", "Y has %1 x %2 values for %3 samples.")
                      .arg(Yp.n_rows)
                      .arg(Yp.n_cols)
                      .arg(Xp.n_rows);
        return ResultError;
    }
    const Result r = fitPca(Xp, nComponents, PCA::PCA_Algorithm(int(algorithm)), out, message, control);
    if (r != ResultOk)
        return r;
    // q_a = Yp't_a / t_a't_a = Yp'(t_a / |t_a|) / |t_a|, which stays in range.
    const arma::vec tNorm = ModelStats::columnNorms(out.T);
    arma::mat Tn = out.T;
    Tn.each_row() /= tNorm.t();
    out.Q = Yp.t() * Tn;
    out.Q.each_row() /= tNorm.t();
    return ResultOk;
}

} // namespace Factors
} // namespace KVB
