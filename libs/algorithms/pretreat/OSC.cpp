/*
 * Subtracts from X a product of scores and loadings whose scores are steered away from y, and
 * stores what is needed to repeat this on new rows. OSC centres both matrices, gets an orthonormal
 * basis of y from PseudoInverse, then either fits components one by one on a shrinking X or fits
 * them together. Both branches fill the same correction, weights and loadings. OSCApply replays
 * the stored fit without y, and has to treat its components in the same way as the branch that
 * produced them.
 */
#include "algorithms/pretreat/OSC.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

#include "algorithms/pretreat/PretreatCommon.h"

namespace KVB {
namespace CDataPretreat {

using detail::checkData;

namespace {

// Pseudo-inverse of A (m x k) applied through its thin SVD, with the usual
// rank tolerance max(m, k) * s_max * eps.
struct PseudoInverse
{
    arma::mat U, V;
    arma::vec s;   // reciprocals of the kept singular values
    // False means that both decompositions failed. A matrix of rank zero is a success that leaves
    // s empty, so callers test s separately before they rely on U or apply().
    bool build(const arma::mat& A)
    {
        arma::vec sv;
        if (!arma::svd_econ(U, sv, V, A, "both", "dc") && !arma::svd_econ(U, sv, V, A, "both", "std"))
            return false;
        // A 10 x 200 matrix with a largest singular value of 5 gets a tolerance of about 200 * 5 *
        // 2.2e-16 = 2.2e-13.
        const double tol = double(std::max(A.n_rows, A.n_cols)) * (sv.is_empty() ? 0.0 : sv[0])
                           * std::numeric_limits<double>::epsilon();
        // Singular values come in descending order, so the first one at or below the tolerance
        // ends the kept set. A zero matrix has tolerance 0 and keeps none.
        arma::uword r = 0;
        while (r < sv.n_elem && sv[r] > tol)
            ++r;
        if (r == 0) {
            U.reset(); V.reset(); s.reset();
            return true;
        }
        U = U.cols(0, r - 1);
        V = V.cols(0, r - 1);
        s = 1.0 / sv.subvec(0, r - 1);
        return true;
    }
    // A^+ b = V S^-1 U^T b
    arma::mat apply(const arma::mat& b) const
    {
        if (s.is_empty())
            return arma::mat(V.n_rows, b.n_cols, arma::fill::zeros);
        // Multiplying by U^T b last keeps the factors at rank size; the full k x m pseudo-inverse
        // is never formed.
        return V * arma::diagmat(s) * (U.t() * b);
    }
};

} // namespace

Result OSC(const arma::mat& X, const arma::mat& Y, const OSCParameters& par, arma::mat& out, const ComputeContext& ctx,
           OSCFit* fit)
{
    if (const double s = ModelStats::rangeScale(X); s != 1.0) {
        // The decompositions' squares: on X / s (exact), the corrected rows
        // scaled back; a fit on X / s corrects x as it would x / s, so its
        // mean is scaled by s, its weights by 1 / s and its loadings by s.
        OSCFit scaledFit;
        const Result r = detail::atSafeScale(X, 1, out, ctx, [&](const arma::mat& Xs, arma::mat& o) {
            return OSC(Xs, Y, par, o, ctx, fit ? &scaledFit : nullptr);
        });
        if (r == ResultOk && fit) {
            // The scores stay those of the scaled data: with s = 4, (x / 4) w equals x (w / 4),
            // and 4 p brings t p^T back to X's units. Wold weights therefore have length 1 / s
            // here, not 1.
            scaledFit.mean *= s;
            scaledFit.W /= s;
            scaledFit.P *= s;
            *fit = std::move(scaledFit);
        }
        return r;
    }
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const arma::uword n = X.n_rows, p = X.n_cols;
        if (Y.n_rows != n || Y.n_cols == 0)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "OSC needs y with one value per sample: %1 samples, y is %2 x %3.")
                    .arg(n)
                    .arg(Y.n_rows)
                    .arg(Y.n_cols));
        if (const Result r = detail::checkFinite(Y, QStringLiteral("y"), ctx))
            return r;
        // Centring takes one dimension from the samples: 10 samples of 200 variables allow 9
        // components, and a single sample allows none.
        const int maxComponents = int(std::min<arma::uword>(n - 1, p));
        if (par.components < 1 || par.components > maxComponents)
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                        "The number of OSC components %1 must lie between 1 and %2.")
                                .arg(par.components)
                                .arg(maxComponents));
        if (par.method != OSCWold && par.method != OSCDirect)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Unknown OSC method %1.").arg(int(par.method)));

        const arma::rowvec mean = arma::mean(X, 0);
        arma::mat Xc = X.each_row() - mean;
        arma::mat Wfit(p, arma::uword(par.components)), Pfit(p, arma::uword(par.components));
        const arma::mat Yc = Y.each_row() - arma::mean(Y, 0);
        // Orthonormal basis of the centred y's: (I - Y Y^+) t = t - Qy Qy^T t
        PseudoInverse ypinv;
        if (!ypinv.build(Yc))
            return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "OSC: the decomposition of y failed."));
        // Columns of y that centre to zero leave no singular value to keep. Collinear columns are
        // accepted and only give Qy fewer columns than Y.
        if (ypinv.s.is_empty())
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "OSC needs a y that varies between the samples."));
        const arma::mat& Qy = ypinv.U;

        arma::mat correction(n, p, arma::fill::zeros);   // T P^T
        if (par.method == OSCWold) {
            for (int a = 0; a < par.components; ++a) {
                if (ctx.cancelled())
                    return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Cancelled."), ResultCancelled);
                // Rebuilt for each component because Xc has been deflated since the last one, then
                // reused by all rounds of the inner loop, which cost only products.
                PseudoInverse xpinv;
                if (!xpinv.build(Xc) || xpinv.s.is_empty())
                    return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                                "OSC: no variance is left in X after %1 components.")
                                        .arg(a));
                // s holds reciprocals, so the division multiplies by the singular value: 4 is
                // stored as 0.25, and u / 0.25 = 4 u.
                arma::vec t = xpinv.U.col(0) / xpinv.s[0];   // first PC score u_1 s_1
                arma::vec wa;                                  // t = X w of the last round
                // Making t a combination of X's columns can bring back a part along y, so the two
                // projections alternate until t settles. Reaching 200 rounds is no error; the last
                // t and w are used.
                for (int it = 0; it < 200; ++it) {
                    const arma::vec tstar = t - Qy * (Qy.t() * t);   // t* = (I - Y Y^+) t
                    arma::vec w = xpinv.apply(tstar);               // X w = t*, minimum norm
                    const double wn = arma::norm(w);
                    // The negated comparison also catches NaN, and it must come before the
                    // division by wn.
                    if (!(wn > 0.0))
                        return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                                    "OSC: component %1 has no part orthogonal to y.")
                                            .arg(a + 1));
                    w /= wn;
                    const arma::vec tnew = Xc * w;                  // t = X w
                    // Kept from the same round as t, so that t = Xc * wa holds for the stored
                    // weights even if the loop stops before it settles.
                    wa = w;
                    // The floor of 1e-300 avoids a division by zero when tnew vanishes; the test
                    // on tt below then reports that case.
                    const double change = arma::norm(tnew - t) / std::max(arma::norm(tnew), 1e-300);
                    t = tnew;
                    if (change < 1e-10)
                        break;
                }
                const double tt = arma::dot(t, t);
                if (!(tt > 0.0))
                    return ctx.fail(
                        QCoreApplication::translate("KVB::CDataPretreat", "OSC: component %1 is zero.").arg(a + 1));
                // This regresses each column of Xc on t, so the deflated columns are orthogonal to
                // t and so are the scores of later components.
                const arma::rowvec pl = (Xc.t() * t).t() / tt;     // p = X^T t / t^T t
                const arma::mat tp = t * pl;
                Xc -= tp;
                correction += tp;
                Wfit.col(arma::uword(a)) = wa;
                Pfit.col(arma::uword(a)) = pl.t();
            }
        } else {
            PseudoInverse xpinv;
            if (!xpinv.build(Xc) || xpinv.s.is_empty())
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "OSC: X has no variance."));
            // Yh is the part of y that X can reproduce. Its columns lie in X's column space, so
            // the columns of A do too, and X^+ can find weights that give T0 back.
            const arma::mat Yh = Xc * xpinv.apply(Yc);              // Yh = X X^+ Y
            PseudoInverse yhpinv;
            if (!yhpinv.build(Yh))
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                            "OSC: the decomposition of the fitted y failed."));
            arma::mat A = Xc;
            // An empty s means that X explains nothing of y, so there is nothing to project out
            // and A stays Xc.
            if (!yhpinv.s.is_empty())
                A -= yhpinv.U * (yhpinv.U.t() * Xc);               // A = (I - Yh Yh^+) X
            if (ctx.cancelled())
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "Cancelled."), ResultCancelled);
            arma::mat Ua, Va;
            arma::vec sa;
            if (!arma::svd_econ(Ua, sa, Va, A, "left", "dc") && !arma::svd_econ(Ua, sa, Va, A, "left", "std"))
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                            "OSC: the decomposition of the y-orthogonal part failed."));
            const arma::uword k = arma::uword(par.components);
            // Descending order makes the k-th value enough to test: values 5, 2, 0 pass for k = 2
            // and are refused for k = 3.
            if (sa.n_elem < k || !(sa[k - 1] > 0.0))
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat",
                                                            "OSC: X has fewer than %1 directions orthogonal to y.")
                                    .arg(k));
            const arma::mat T0 = Ua.cols(0, k - 1) * arma::diagmat(sa.subvec(0, k - 1));
            const arma::mat W = xpinv.apply(T0);                    // W = X^+ T0
            const arma::mat T = Xc * W;                             // T = X W
            arma::mat TtT = T.t() * T;
            arma::mat TtTinv;
            // The general pseudo-inverse is the fallback when T^T T is not numerically positive
            // definite.
            if (!arma::inv_sympd(TtTinv, TtT) && !arma::pinv(TtTinv, TtT))
                return ctx.fail(QCoreApplication::translate("KVB::CDataPretreat", "OSC: the scores are degenerate."));
            const arma::mat P = Xc.t() * T * TtTinv;                // P = X^T T (T^T T)^-1
            correction = T * P.t();
            Wfit = W;
            Pfit = P;
        }
        // X is last read here, after the failure returns, so out may be X itself. Subtracting from
        // the uncentred X keeps its column means.
        out = X - correction;
        if (fit) {
            fit->method = par.method;
            fit->mean = mean;
            fit->W = std::move(Wfit);
            fit->P = std::move(Pfit);
        }
        return ResultOk;
    });
}

Result OSCApply(const arma::mat& X, const OSCFit& fit, arma::mat& out, const ComputeContext& ctx)
{
    return ctx.guarded([&]() -> Result {
        if (const Result r = checkData(X, ctx))
            return r;
        const arma::uword p = X.n_cols;
        if (fit.method != OSCWold && fit.method != OSCDirect)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "Unknown OSC method %1.").arg(int(fit.method)));
        // A default-constructed fit has no weights and is refused here, before sizes that do not
        // match reach the products below.
        if (fit.mean.n_elem != p || fit.W.n_rows != p || fit.P.n_rows != p || fit.W.n_cols == 0
            || fit.W.n_cols != fit.P.n_cols)
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat",
                                            "The stored OSC components (%1 x %2 weights, %3 x %4 loadings) do not "
                                            "fit data of %5 variables.")
                    .arg(fit.W.n_rows)
                    .arg(fit.W.n_cols)
                    .arg(fit.P.n_rows)
                    .arg(fit.P.n_cols)
                    .arg(p));
        if (!fit.mean.is_finite() || !fit.W.is_finite() || !fit.P.is_finite())
            return ctx.fail(
                QCoreApplication::translate("KVB::CDataPretreat", "The stored OSC components are not valid."));
        // The stored mean is used, not that of the new rows, so even a single row can be
        // corrected.
        arma::mat Xc = X.each_row() - fit.mean;
        arma::mat correction(X.n_rows, p, arma::fill::zeros);
        if (fit.method == OSCWold) {
            // Weights of component a belong to data without the earlier components, so the stored
            // order matters. A centred row (3, 1) with w = (1, 0) and p = (1, 0.5) has t = 3 and
            // passes on (0, -0.5).
            for (arma::uword a = 0; a < fit.W.n_cols; ++a) {
                const arma::vec t = Xc * fit.W.col(a);
                const arma::mat tp = t * fit.P.col(a).t();
                Xc -= tp;
                correction += tp;
            }
        } else {
            // These weights refer to the undeflated data, so one product serves all components;
            // forming the scores first avoids a p x p matrix.
            correction = (Xc * fit.W) * fit.P.t();
        }
        out = X - correction;
        return ResultOk;
    });
}

} // namespace CDataPretreat
} // namespace KVB
