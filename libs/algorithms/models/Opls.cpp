#include "algorithms/models/Opls.h"

#include <QCoreApplication>

#include <cmath>
#include <new>

#include "algorithms/ResultText.h"
#include "algorithms/models/FactorAlgorithms.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/PlsDa.h"

namespace KVB {
namespace OPLS {

namespace {

// The factors of one fit on preprocessed data.
struct OplsCore
{
    arma::vec w;           // p
    arma::mat tP, pP;      // n x A, p x A
    arma::vec q;           // A
    arma::mat tO, pO, wO;  // n x, p x, p x
    arma::mat u;           // n x A: y scores y' q_j / q_j^2 of the predictive components
};

Result oplsCoreInRange(const arma::mat& Xp, const arma::vec& yp, int A, OplsCore& f, QString& message)
{
    const arma::uword n = Xp.n_rows, p = Xp.n_cols;
    arma::vec w = Xp.t() * yp;
    const double wn = arma::norm(w);
    if (!(wn > 0.0) || !std::isfinite(wn)) {
        message = QCoreApplication::translate("KVB::OPLS", "X holds no variation related to y.");
        return ResultError;
    }
    w /= wn;
    f.w = w;
    f.tP.set_size(n, A);
    f.pP.set_size(p, A);
    f.q.set_size(A);
    f.u.set_size(n, A);
    f.tO.set_size(n, A - 1);
    f.pO.set_size(p, A - 1);
    f.wO.set_size(p, A - 1);
    const double scale0 = arma::norm(Xp, "fro");
    arma::mat E = Xp;
    for (int j = 0; j < A; ++j) {
        const arma::vec t = E * w;
        const double tt = arma::dot(t, t);
        if (!(tt > 0.0)) {
            message = QCoreApplication::translate("KVB::OPLS",
                                                  "The predictive score vanished after %1 orthogonal components.")
                          .arg(j);
            return ResultError;
        }
        const arma::vec pj = E.t() * t / tt;
        f.tP.col(j) = t;
        f.pP.col(j) = pj;
        f.q[j] = arma::dot(yp, t) / tt;
        // Formed here, in the units the fit runs in: q_j^2 of data of
        // extreme magnitude lies beyond a double once q is scaled back.
        f.u.col(j) = Factors::yScores(arma::mat(yp), arma::mat(t), arma::mat(1, 1, arma::fill::value(f.q[j])));
        if (j == A - 1)
            break;
        arma::vec wo = pj - arma::dot(w, pj) * w;
        const double won = arma::norm(wo);
        if (!(won > 1e-12 * std::max(1.0, arma::norm(pj))) || !(scale0 > 0.0)) {
            message = QCoreApplication::translate("KVB::OPLS",
                                                  "The data hold only %1 orthogonal components; %2 were asked for.")
                          .arg(j)
                          .arg(A - 1);
            return ResultError;
        }
        wo /= won;
        const arma::vec to = E * wo;
        const double toto = arma::dot(to, to);
        if (!(toto > 1e-24 * scale0 * scale0)) {
            message = QCoreApplication::translate("KVB::OPLS",
                                                  "The data hold only %1 orthogonal components; %2 were asked for.")
                          .arg(j)
                          .arg(A - 1);
            return ResultError;
        }
        const arma::vec po = E.t() * to / toto;
        E -= to * po.t();
        f.wO.col(j) = wo;
        f.tO.col(j) = to;
        f.pO.col(j) = po;
    }
    return ResultOk;
}

// The factors of Xp and yp of any magnitude: taken of Xp / kx and yp / ky
// (powers of two near their largest magnitudes, exact) where those lie
// beyond 2^400 or below 2^-400, so that no t't overflows or underflows, and
// scaled back: scores and y scores by kx (u = y'/q), y loadings by ky / kx
// (weights and X loadings do not change).
Result oplsCore(const arma::mat& Xp, const arma::vec& yp, int A, OplsCore& f, QString& message)
{
    const double kx = ModelStats::rangeScale(Xp), ky = ModelStats::rangeScale(yp);
    if (kx == 1.0 && ky == 1.0)
        return oplsCoreInRange(Xp, yp, A, f, message);
    const Result r = oplsCoreInRange(Xp / kx, yp / ky, A, f, message);
    if (r != ResultOk)
        return r;
    arma::mat q = f.q;
    if (!ModelStats::scaleBack(f.tP, kx, 1) || !ModelStats::scaleBack(f.tO, kx, 1) || !ModelStats::scaleBack(f.u, kx, 1)
        || !ModelStats::scaleBack(q, ky, 1) || !ModelStats::scaleBack(q, kx, -1)) {
        message = ModelStats::magnitudeMessage();
        return ResultError;
    }
    f.q = arma::vec(q);
    return ResultOk;
}

// Predictive scores, orthogonal scores and predicted y' (n x A each, the
// orthogonal ones n x) of preprocessed rows.
void oplsApply(const OplsCore& f, const arma::mat& Xp, arma::mat& tP, arma::mat& tO, arma::mat& yp)
{
    const arma::uword A = f.q.n_elem;
    tP.set_size(Xp.n_rows, A);
    tO.set_size(Xp.n_rows, A - 1);
    yp.set_size(Xp.n_rows, A);
    arma::mat E = Xp;
    for (arma::uword j = 0; j < A; ++j) {
        tP.col(j) = E * f.w;
        yp.col(j) = tP.col(j) * f.q[j];
        if (j + 1 == A)
            break;
        tO.col(j) = E * f.wO.col(j);
        E -= tO.col(j) * f.pO.col(j).t();
    }
}

OplsCore coreOf(const OplsResult& r)
{
    OplsCore f;
    f.w = r.wPredictive;
    f.q = r.qPredictive;
    f.wO = r.wOrthogonal;
    f.pO = r.pOrthogonal;
    return f;
}

Result failWith(OplsResult& result, const QString& text, Result code = ResultError)
{
    result = OplsResult();
    result.message = text;
    return result.status = code;
}

Result fitOplsImpl(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params, OplsResult& result)
{
    const arma::uword n = X.n_rows, p = X.n_cols;
    if (n == 0 || p == 0)
        return failWith(
            result, QCoreApplication::translate("KVB::OPLS", "O-PLS needs data: X has no samples or no variables."));
    if (Y.n_cols != 1)
        return failWith(result,
                        QCoreApplication::translate("KVB::OPLS", "O-PLS models exactly one y variable; %1 were given.")
                            .arg(Y.n_cols));
    if (Y.n_rows != n)
        return failWith(
            result, QCoreApplication::translate("KVB::OPLS", "y has %1 values for %2 samples.").arg(Y.n_rows).arg(n));
    const int A = params.maxComponents;
    QString msg;
    CDataPretreat::CenterScaler xs, ys;
    if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk)
        return failWith(result, msg);
    if (ys.fit(Y, params.center, params.scale, params.yWeights, msg) != ResultOk)
        return failWith(result, msg);
    const int c = xs.isCentred() ? 1 : 0;
    const int maxA = int(std::min<arma::uword>(n - c, p));
    if (A >= 1 && n < arma::uword(A + c))
        return failWith(result, QCoreApplication::translate("KVB::OPLS", "Too few samples: %1 components need at least "
                                                                         "%2 samples, there are %3.")
                                    .arg(A)
                                    .arg(A + c)
                                    .arg(n));
    if (A < 1 || A > maxA)
        return failWith(result,
                        QCoreApplication::translate("KVB::OPLS",
                                                    "The number of components must lie in 1..%1 for %2 samples and %3 "
                                                    "variables; %4 was asked for.")
                            .arg(std::max(maxA, 1))
                            .arg(n)
                            .arg(p)
                            .arg(A));
    const arma::mat Xp = xs.apply(X);
    const arma::vec yp = ys.apply(Y);
    if (!(arma::norm(yp) > 0.0))
        return failWith(result, QCoreApplication::translate("KVB::OPLS", "y has no spread."));
    if (!params.cvIndex.is_empty()
        && Gfun::checkCVindex(params.cvIndex, int(n), A, xs.isCentred(), msg) != ResultOk)
        return failWith(result, msg);

    OplsCore f;
    if (oplsCore(Xp, yp, A, f, msg) != ResultOk)
        return failWith(result, msg);

    OplsResult& r = result;
    r = OplsResult();
    r.components = A;
    r.nCalibration = n;
    r.xScaler = xs;
    r.yScaler = ys;
    r.wPredictive = f.w;
    r.tPredictive = f.tP;
    r.pPredictive = f.pP;
    r.qPredictive = f.q;
    r.tOrthogonal = f.tO;
    r.pOrthogonal = f.pO;
    r.wOrthogonal = f.wO;

    // Coefficients: x filtered by the j orthogonal deflations, then t = x w.
    // The filtered weight v_j = (I - w_o1 p_o1')...(I - w_oj p_oj') w gives
    // the predictive score straight from X' (t_j = X' v_j): it is W* of model
    // j, as R = W (P'W)^-1 is for PLS.
    const double fy = ys.factor()[0], cy = ys.center()[0];
    r.weightedCoefficients.set_size(A, p);
    r.coefficients.set_size(A, p + 1);
    r.wStar.set_size(p, A);
    for (int j = 0; j < A; ++j) {
        arma::vec v = f.w;
        for (int k = j - 1; k >= 0; --k)
            v -= f.wO.col(k) * arma::dot(f.pO.col(k), v);
        r.wStar.col(j) = v;
        const arma::vec B = v * f.q[j];
        r.weightedCoefficients.row(j) = B.t();
        const arma::rowvec b = (B.t() % xs.factor()) / fy;
        r.coefficients.row(j).head(p) = b;
        r.coefficients(j, p) = cy - arma::dot(xs.center(), b);
    }
    const arma::vec y = Y.col(0);
    r.yFit.set_size(n, A);
    for (int j = 0; j < A; ++j)
        r.yFit.col(j) = f.tP.col(j) * (f.q[j] / fy) + cy;
    r.yResiduals = r.yFit;
    r.yResiduals.each_col([&](arma::vec& col) { col = y - col; });
    // RMSEC_j = |e_j| / sqrt(n), the norm taken of e_j divided by a power of
    // two near its size (y of any magnitude: e_j^2 may leave the range of a
    // double where e_j does not).
    r.rmsec = ModelStats::columnNorms(r.yResiduals) / std::sqrt(double(n));
    r.r2y.set_size(A);
    const double yy = arma::dot(yp, yp);
    for (int j = 0; j < A; ++j) {
        const arma::vec e = yp - f.tP.col(j) * f.q[j];
        r.r2y[j] = 1.0 - arma::dot(e, e) / yy;
    }

    // Y scores u_j = y' q_j / q_j^2 of each model's predictive component, as
    // PLS takes them (Factors::yScores). The orthogonal components are
    // orthogonal to y by construction: y'E_j = y'X stays along w through
    // every deflation (y't_o = 0 for each earlier t_o), and w_o is
    // orthogonal to w, so y't_o = y'E_j w_o = 0. Their y loadings
    // c_o = y't_o / t_o't_o are therefore zero (Trygg & Wold 2002: y holds
    // no orthogonal variation), and by the same rule of Factors::yScores, a
    // component with a zero y loading has zero y scores (the least-norm
    // solution of y = u c_o'). The exact zero is passed: the computed c_o is
    // rounding noise, and dividing by it would make u meaningless.
    // The predictive ones were formed by the fit, before its scores and
    // loadings were scaled back to the data's magnitude.
    r.yScores = f.u;
    r.yScoresOrthogonal = Factors::yScores(arma::mat(yp), f.tO, arma::mat(1, A - 1, arma::fill::zeros));

    // Sample statistics with the j + 1 components of model j.
    r.t2.set_size(n, A);
    r.leverage.set_size(n, A);
    for (int j = 0; j < A; ++j) {
        arma::mat T = f.tP.col(j);
        if (j > 0)
            T = arma::join_rows(T, f.tO.cols(0, j - 1));
        const arma::vec tNorm = ModelStats::columnNorms(T);
        const arma::vec sd = tNorm / std::sqrt(double(std::max<arma::uword>(n - 1, 1)));
        r.t2.col(j) = ModelStats::hotellingT2(T, sd).col(j);
        r.leverage.col(j) = ModelStats::leverage(T, tNorm, n, xs.isCentred()).col(j);
    }
    r.t2Limits = ModelStats::t2Limits(A, int(n), params.t2LimitF);
    // Model j predicts as PLS with j + 1 components: its residuals are
    // studentized with the same degrees of freedom and its own leverage.
    r.yStudentized = ModelStats::studentize(r.yResiduals, ModelStats::residualSd(r.yResiduals, 1, c), r.leverage, 1, -1.0);
    r.yDModY = arma::abs(r.yResiduals * fy);

    // Residuals and variance per model, of Xp / k and the scores / k (k a
    // power of two near the size of Xp, 1 where its squares are in range):
    // sums in units of k^2, scaled back where they are reported (squared
    // units of data of extreme magnitude may lie beyond a double).
    const double k = ModelStats::rangeScale(Xp);
    auto squaredBack = [k, &r](arma::mat& m) {
        if (!ModelStats::scaleBack(m, k, 2))
            r.representable = false;
    };
    const arma::mat Xk = k == 1.0 ? Xp : arma::mat(Xp / k);
    const arma::mat tPk = f.tP / k, tOk = f.tO / k;
    const double ss0 = arma::accu(arma::square(Xk));
    arma::mat xSS(1, 1, arma::fill::value(ss0));
    squaredBack(xSS);
    r.xSumSquares = xSS[0];
    const arma::vec rowSS0 = arma::sum(arma::square(Xk), 1);
    const arma::rowvec colSS0 = arma::sum(arma::square(Xk), 0);
    r.xSampleQ.set_size(n, A);
    r.xVariableResidualVar.set_size(A, p);
    r.xVariableExplained.set_size(A, p);
    r.r2xPredictive.set_size(A);
    r.r2xOrthogonal.set_size(A);
    r.r2x.set_size(A);
    arma::mat Eo = Xk;   // X' less the orthogonal parts so far
    double orthoSS = 0;
    for (int j = 0; j < A; ++j) {
        if (j > 0) {
            Eo -= tOk.col(j - 1) * f.pO.col(j - 1).t();
            orthoSS += arma::dot(tOk.col(j - 1), tOk.col(j - 1)) * arma::dot(f.pO.col(j - 1), f.pO.col(j - 1));
        }
        const arma::mat E = Eo - tPk.col(j) * f.pP.col(j).t();
        r.xSampleQ.col(j) = arma::sum(arma::square(E), 1);
        const arma::rowvec colSS = arma::sum(arma::square(E), 0);
        r.xVariableResidualVar.row(j) = colSS / double(n);
        r.xVariableExplained.row(j) = ModelStats::explainedPercent(colSS, colSS0);
        const double predSS = arma::dot(tPk.col(j), tPk.col(j)) * arma::dot(f.pP.col(j), f.pP.col(j));
        r.r2xPredictive[j] = ss0 > 0 ? predSS / ss0 : 0.0;
        r.r2xOrthogonal[j] = ss0 > 0 ? orthoSS / ss0 : 0.0;
        r.r2x[j] = ss0 > 0 ? 1.0 - arma::accu(arma::square(E)) / ss0 : 0.0;
    }
    r.xSampleResidualVar = r.xSampleQ / double(p);
    r.xSampleExplained.set_size(n, A);
    for (arma::uword i = 0; i < n; ++i)
        for (int j = 0; j < A; ++j)
            r.xSampleExplained(i, j) = rowSS0[i] > 0 ? 100.0 * (1.0 - r.xSampleQ(i, j) / rowSS0[i]) : 0.0;
    // Model j has a = j + 1 components.
    r.xDModX = ModelStats::dmodx(r.xSampleQ, p, n, c, true, 1) * k;
    squaredBack(r.xSampleQ);
    squaredBack(r.xSampleResidualVar);
    squaredBack(r.xVariableResidualVar);

    // Variable statistics.
    // VIP of O-PLS after Galindo-Prieto, Eriksson & Trygg (2014), J.
    // Chemometrics 28, 623 (their VIP4, predictive part): normalised
    // loadings p/|p| rather than weights (w = X'y/|X'y| is the same for every
    // model), weighted by the X and y variation of the predictive components,
    //   VIP_k^2 = p sum_a (p_ka/|p_a|)^2 (SSX_a/SSX + SSY_a/SSY)
    //             / sum_a (SSX_a/SSX + SSY_a/SSY).
    // Model j has one predictive component, so the weights cancel:
    // VIP_k = sqrt(p) |p_kj| / |p_j|, with sum_k VIP_k^2 = p.
    r.vip.set_size(A, p);
    for (int j = 0; j < A; ++j) {
        const double pn = arma::norm(f.pP.col(j));
        r.vip.row(j) = pn > 0 ? arma::rowvec(std::sqrt(double(p)) * arma::abs(f.pP.col(j)).t() / pn)
                              : arma::rowvec(p, arma::fill::zeros);
    }
    // Selectivity ratio of the coefficients of each model, as for PLS.
    const double srScale = ModelStats::rangeScale(Xp);
    r.selectivityRatio = ModelStats::selectivityRatio(Xp, r.weightedCoefficients.t(),
                                                      arma::sum(arma::square(Xp / srScale), 0), srScale);
    // Variable leverage over the weights of the model's components in order:
    // the predictive w, then w_o1..w_oj.
    r.variableLeverage = ModelStats::variableLeverage(arma::join_rows(f.w, f.wO));

    // S-plot.
    // In units of k as above: the covariance is scaled back by k^2.
    const arma::mat Xc = Xk.each_row() - arma::mean(Xk, 0);
    const arma::rowvec xsd = arma::sqrt(arma::sum(arma::square(Xc), 0) / double(std::max<arma::uword>(n - 1, 1)));
    r.sPlotCovariance.set_size(p, A);
    r.sPlotCorrelation.set_size(p, A);
    for (int j = 0; j < A; ++j) {
        const arma::vec t = tPk.col(j) - arma::mean(tPk.col(j));
        const double tsd = arma::norm(t) / std::sqrt(double(std::max<arma::uword>(n - 1, 1)));
        const arma::vec cov = Xc.t() * t / double(std::max<arma::uword>(n - 1, 1));
        r.sPlotCovariance.col(j) = cov;
        for (arma::uword v = 0; v < p; ++v)
            r.sPlotCorrelation(v, j) = xsd[v] > 0 && tsd > 0 ? cov[v] / (xsd[v] * tsd) : arma::datum::nan;
    }
    squaredBack(r.sPlotCovariance);

    // Cross-validation.
    arma::mat yCV;
    if (!params.cvIndex.is_empty()) {
        yCV.set_size(n, A);
        r.tPredictiveCV.set_size(n, A);
        r.tOrthogonalCV.set_size(n, A - 1);
        r.yCVStudentized.set_size(n, A);
        const bool needX = params.computeXResiduals;
        arma::mat cvQ, cvVarSS;
        arma::vec cvRowSS0;
        arma::rowvec cvColSS0;
        if (needX) {
            cvQ.set_size(n, A);
            cvVarSS.zeros(A, p);
            cvRowSS0.set_size(n);
            cvColSS0.zeros(p);
        }
        for (const arma::uvec& out : Gfun::cvSegments(params.cvIndex)) {
            if (params.control) {
                if (params.control->cancelledAfterPause())
                    return failWith(result, cancelledMessage(), ResultCancelled);
            }
            arma::uvec inMask(n, arma::fill::ones);
            inMask.elem(out).zeros();
            const arma::uvec in = arma::find(inMask);
            CDataPretreat::CenterScaler sx, sy;
            if (sx.fit(X.rows(in), params.center, params.scale, params.xWeights, msg) != ResultOk
                || sy.fit(Y.rows(in), params.center, params.scale, params.yWeights, msg) != ResultOk)
                return failWith(result, msg);
            OplsCore part;
            if (oplsCore(sx.apply(X.rows(in)), sy.apply(Y.rows(in)), A, part, msg) != ResultOk)
                return failWith(result, QCoreApplication::translate("KVB::OPLS", "Cross-validation: %1").arg(msg));
            arma::mat tP, tO, yh;
            const arma::mat Xv = sx.apply(X.rows(out));
            oplsApply(part, Xv, tP, tO, yh);
            r.tPredictiveCV.rows(out) = tP;
            r.tOrthogonalCV.rows(out) = tO;
            const arma::mat yOut = yh / sy.factor()[0] + sy.center()[0];
            yCV.rows(out) = yOut;

            // Studentized: s of the segment model's own fit, h of the
            // held-out scores in the segment model (as for PLS).
            const arma::uword nc = in.n_elem;
            const arma::vec yIn = Y.rows(in);
            arma::mat eIn(nc, A), h(out.n_elem, A);
            for (int j = 0; j < A; ++j) {
                eIn.col(j) = yIn - (part.tP.col(j) * (part.q[j] / sy.factor()[0]) + sy.center()[0]);
                arma::mat T = part.tP.col(j), Tv = tP.col(j);
                if (j > 0) {
                    T = arma::join_rows(T, part.tO.cols(0, j - 1));
                    Tv = arma::join_rows(Tv, tO.cols(0, j - 1));
                }
                h.col(j) = ModelStats::leverage(Tv, ModelStats::columnNorms(T), nc, sx.isCentred()).col(j);
            }
            arma::mat e = -yOut;
            e.each_col() += arma::vec(Y.rows(out));
            r.yCVStudentized.rows(out) = ModelStats::studentize(e, ModelStats::residualSd(eIn, 1, c), h, 1, 1.0);

            // X residuals of the held-out rows in the segment model, in
            // units of k as the whole set's.
            if (needX) {
                const arma::mat Xvk = Xv / k, tPk = tP / k, tOk = tO / k;
                cvRowSS0.rows(out) = arma::sum(arma::square(Xvk), 1);
                cvColSS0 += arma::sum(arma::square(Xvk), 0);
                arma::mat Eo = Xvk;
                for (int j = 0; j < A; ++j) {
                    if (j > 0)
                        Eo -= tOk.col(j - 1) * part.pO.col(j - 1).t();
                    const arma::mat E = Eo - tPk.col(j) * part.pP.col(j).t();
                    cvQ(out, arma::uvec{arma::uword(j)}) = arma::sum(arma::square(E), 1);
                    cvVarSS.row(j) += arma::sum(arma::square(E), 0);
                }
            }
        }
        r.crossValidated = true;
        if (needX) {
            r.xCrossValidated = true;
            r.xCVSampleQ = cvQ;
            squaredBack(r.xCVSampleQ);
            r.xCVSampleResidualVar = cvQ / double(p);
            squaredBack(r.xCVSampleResidualVar);
            r.xCVSampleExplained = ModelStats::explainedPercent(cvQ, arma::repmat(cvRowSS0, 1, A));
            r.xCVVariableResidualVar = cvVarSS / double(n);
            squaredBack(r.xCVVariableResidualVar);
            r.xCVVariableExplained = ModelStats::explainedPercent(cvVarSS, arma::repmat(cvColSS0, A, 1));
            const double ss0 = arma::accu(cvColSS0);
            r.xCVTotalResidualVar.set_size(A + 1);
            r.xCVTotalExplained.set_size(A + 1);
            r.xCVTotalResidualVar[0] = ss0 / (double(n) * double(p));
            r.xCVTotalExplained[0] = 0.0;
            for (int j = 0; j < A; ++j) {
                const double ss = arma::accu(cvVarSS.row(j));
                r.xCVTotalResidualVar[j + 1] = ss / (double(n) * double(p));
                r.xCVTotalExplained[j + 1] = ss0 > 0 ? 100.0 * (1.0 - ss / ss0) : 0.0;
            }
            squaredBack(r.xCVTotalResidualVar);
            r.xCVDModX = ModelStats::dmodx(cvQ, p, n, c, false, 1) * k;
        }
        // T² and leverage of the held-out scores, against the calibration
        // score spread of each model.
        r.t2CV.set_size(n, A);
        r.leverageCV.set_size(n, A);
        for (int j = 0; j < A; ++j) {
            arma::mat T = f.tP.col(j), Tcv = r.tPredictiveCV.col(j);
            if (j > 0) {
                T = arma::join_rows(T, f.tO.cols(0, j - 1));
                Tcv = arma::join_rows(Tcv, r.tOrthogonalCV.cols(0, j - 1));
            }
            const arma::vec tNorm = ModelStats::columnNorms(T);
            const arma::vec sd = tNorm / std::sqrt(double(std::max<arma::uword>(n - 1, 1)));
            r.t2CV.col(j) = ModelStats::hotellingT2(Tcv, sd).col(j);
            r.leverageCV.col(j) = ModelStats::leverage(Tcv, tNorm, n, xs.isCentred()).col(j);
        }
        r.yCV = yCV;
        r.yCVResiduals = yCV;
        r.yCVResiduals.each_col([&](arma::vec& col) { col = y - col; });
        r.yCVDModY = arma::abs(r.yCVResiduals * fy);
        r.rmsecv = ModelStats::columnNorms(r.yCVResiduals) / std::sqrt(double(n));   // as RMSEC
        // PRESS in the space of the whole set's preprocessing.
        const arma::vec ym = yp - arma::mean(yp);
        const double ss = arma::dot(ym, ym);
        r.q2y.set_size(A);
        for (int j = 0; j < A; ++j) {
            const arma::vec e = r.yCVResiduals.col(j) * fy;
            r.q2y[j] = ss > 0 ? 1.0 - arma::dot(e, e) / ss : arma::datum::nan;
        }
    }
    // y' and its residuals are squared unscaled (R2Y, Q2Y, the RMS errors,
    // the y residual sums of the model's results).
    if (!ModelStats::squaresInRange(yp) || !ModelStats::squaresInRange(r.yResiduals * fy)
        || !ModelStats::squaresInRange(r.yCVResiduals * fy))
        r.representable = false;
    r.diagnostics = ModelStats::predictionDiagnostics(y, r.yFit, yCV);
    const arma::vec crit = r.crossValidated ? r.rmsecv : r.rmsec;
    arma::vec withZero(A + 1);
    withZero[0] = arma::norm(y - arma::mean(y)) / std::sqrt(double(n));
    withZero.tail(A) = crit;
    r.suggestedComponents = ModelStats::firstLocalMinimum(withZero);
    r.status = ResultOk;
    return ResultOk;
}

} // namespace

Result fitOpls(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params, OplsResult& result)
{
    try {
        return fitOplsImpl(X, Y, params, result);
    } catch (const std::bad_alloc&) {
        return failWith(result, QCoreApplication::translate("KVB::OPLS", "Not enough memory for the computation."),
                        ResultOutOfMemory);
    } catch (const std::exception& e) {
        return failWith(result, computationFailedMessage(e));
    }
}

Result predictOpls(const OplsResult& model, const arma::mat& Xnew, OplsPrediction& out, QString& message)
{
    if (model.status != ResultOk) {
        message = QCoreApplication::translate("KVB::OPLS", "The model was not built.");
        return ResultError;
    }
    if (Xnew.n_cols != model.wPredictive.n_elem) {
        message = QCoreApplication::translate("KVB::OPLS", "The new samples have %1 variables; the model has %2.")
                      .arg(Xnew.n_cols)
                      .arg(model.wPredictive.n_elem);
        return ResultDataMismatch;
    }
    if (!Xnew.is_finite()) {
        message = QCoreApplication::translate("KVB::OPLS", "The new samples hold NaN or infinite values.");
        return ResultError;
    }
    try {
        arma::mat yp;
        oplsApply(coreOf(model), model.xScaler.apply(Xnew), out.tPredictive, out.tOrthogonal, yp);
        out.yPredicted = yp / model.yScaler.factor()[0] + model.yScaler.center()[0];
        return ResultOk;
    } catch (const std::bad_alloc&) {
        message = QCoreApplication::translate("KVB::OPLS", "Not enough memory for the computation.");
        return ResultOutOfMemory;
    } catch (const std::exception& e) {
        message = computationFailedMessage(e);
        return ResultError;
    }
}

Result fitOplsDa(const arma::mat& X, const arma::vec& y, const LatentModelParameters& params, OplsDaResult& result)
{
    result = OplsDaResult();
    try {
        if (y.n_elem != X.n_rows) {
            result.message = QCoreApplication::translate("KVB::OPLS", "The class column has %1 values for %2 samples.")
                                 .arg(y.n_elem)
                                 .arg(X.n_rows);
            return result.status = ResultError;
        }
        arma::vec classes;
        if (ClassStats::classesOf(y, classes, result.message) != ResultOk)
            return result.status = ResultError;
        const arma::vec yr = arma::round(y);
        OplsResult model;
        const Result r = fitOpls(X, arma::mat(yr), params, model);
        if (r != ResultOk) {
            result.message = model.message;
            return result.status = r;
        }
        arma::mat predicted;
        std::vector<arma::mat> scores;
        PLSDA::classify(model.yFit, classes, false, predicted, scores);
        result.calibration = ClassStats::summarise(yr, classes, predicted, scores);
        arma::vec crit = result.calibration.errors;
        if (model.crossValidated) {
            PLSDA::classify(model.yCV, classes, false, predicted, scores);
            result.validation = ClassStats::summarise(yr, classes, predicted, scores);
            crit = result.validation.errors;
        }
        result.suggestedComponents = ModelStats::firstLocalMinimum(arma::join_cols(arma::vec{1.0}, crit));
        result.classes = classes;
        result.opls = std::move(model);
        return result.status = ResultOk;
    } catch (const std::bad_alloc&) {
        result = OplsDaResult();
        result.message = QCoreApplication::translate("KVB::OPLS", "Not enough memory for the computation.");
        return result.status = ResultOutOfMemory;
    } catch (const std::exception& e) {
        result = OplsDaResult();
        result.message = computationFailedMessage(e);
        return result.status = ResultError;
    }
}

} // namespace OPLS
} // namespace KVB
