#include "algorithms/varsel/search/StepwiseMlr.h"

#include <QCoreApplication>

#include <boost/math/distributions/fisher_f.hpp>

#include <cmath>
#include <limits>

#include "algorithms/ResultText.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/varsel/search/SearchCommon.h"

namespace KVB {
namespace VarSelSearch {

namespace {

// Upper tail of F(1, df2): the p value of a partial F.
double upperTail(double F, double df2)
{
    if (!(F > 0))
        return 1.0;
    if (!std::isfinite(F))
        return 0.0;
    return boost::math::cdf(boost::math::complement(boost::math::fisher_f(1.0, df2), F));
}

// Orthonormal basis of the intercept column and the columns `cols` of X.
arma::mat basisOf(const arma::mat& X, const std::vector<arma::uword>& cols)
{
    arma::mat D(X.n_rows, cols.size() + 1);
    D.col(0).ones();
    for (size_t k = 0; k < cols.size(); ++k)
        D.col(k + 1) = X.col(cols[k]);
    arma::mat Q, R;
    arma::qr_econ(Q, R, D);
    return Q;
}

double rssOf(const arma::mat& Q, const arma::vec& y)
{
    const arma::vec r = y - Q * (Q.t() * y);
    return arma::dot(r, r);
}

} // namespace

Result stepwiseMlr(const arma::mat& Xin, const arma::vec& yin, const StepwiseMlrParameters& params,
                   const KVB_OrvaneDLL_Control_Data& control, StepwiseMlrResult& result)
{
    result = StepwiseMlrResult();
    if (checkXy(Xin, yin, result.message) != ResultOk)
        return result.status = ResultError;
    // The F tests do not change with a common factor of X or of y: they run
    // on X / sx and y / sy (powers of two near their largest magnitudes, so
    // that no sum of squares leaves the range of a double), and the
    // coefficients are scaled back.
    arma::mat X = Xin;
    arma::vec y = yin;
    const double sx = ModelStats::normalise(X), sy = ModelStats::normalise(y);
    if (!(params.alpha >= 0.01 && params.alpha <= 0.99)) {
        result.message = QCoreApplication::translate("KVB::VarSelSearch",
                                                     "The significance level must lie between 0.01 and 0.99.");
        return result.status = ResultError;
    }
    const arma::uword n = X.n_rows, p = X.n_cols;
    if (n < 3) {
        result.message = QCoreApplication::translate("KVB::VarSelSearch",
                                                     "Stepwise regression needs at least 3 samples.");
        return result.status = ResultError;
    }
    try {
        // A column that adds less than this share of its own centred sum of
        // squares to what the model spans is taken as collinear and never enters.
        const double collinear = 1e-10;
        const arma::rowvec centredSS = arma::sum(arma::square(X.each_row() - arma::mean(X, 0)), 0);
        std::vector<arma::uword> model;
        std::vector<char> inModel(p, 0);
        // A single level for entry and removal lets a set of variables cycle
        // in rare cases; the step limit ends such a cycle with the model reached.
        const size_t stepLimit = 10 * size_t(p) + 10;
        bool changed = true;
        while (changed && result.steps.size() < stepLimit) {
            changed = false;
            if (cancelled(control)) {
                result = StepwiseMlrResult();
                result.message = cancelledMessage();
                return result.status = ResultCancelled;
            }
            // Entry: the candidate of the largest partial F,
            // F = (RSS_S - RSS_S+j) / (RSS_S+j / (n - k - 2)).
            const arma::uword k = model.size();
            if (qint64(n) - qint64(k) - 2 >= 1) {
                const double df = double(n - k - 2);
                const arma::mat Q = basisOf(X, model);
                const arma::vec r = y - Q * (Q.t() * y);
                const double rss = arma::dot(r, r);
                const arma::mat Xt = X - Q * (Q.t() * X);
                double bestF = -1;
                arma::uword best = p;
                for (arma::uword j = 0; j < p; ++j) {
                    if (inModel[j])
                        continue;
                    const double d = arma::dot(Xt.col(j), Xt.col(j));
                    if (!(d > collinear * centredSS[j]) || !(d > 0))
                        continue;
                    const double gain = std::min(rss, std::pow(arma::dot(r, Xt.col(j)), 2) / d);
                    const double rest = rss - gain;
                    const double F = rest > 0 ? gain / (rest / df) : std::numeric_limits<double>::infinity();
                    if (F > bestF) {
                        bestF = F;
                        best = j;
                    }
                }
                if (best < p) {
                    const double pv = upperTail(bestF, df);
                    if (pv < params.alpha) {
                        model.push_back(best);
                        inModel[best] = 1;
                        result.steps.push_back({best, true, bestF, pv});
                        changed = true;
                    }
                }
            }
            // Removal, after every entry: the variable of the smallest partial
            // F, F = (RSS_S-j - RSS_S) / (RSS_S / (n - k - 1)), leaves while its
            // p value exceeds the level.
            while (changed && model.size() > 1) {
                const arma::uword km = model.size();
                const double df = double(n) - double(km) - 1;
                if (df < 1)
                    break;
                const double rss = rssOf(basisOf(X, model), y);
                double worstF = std::numeric_limits<double>::infinity();
                size_t worst = model.size();
                for (size_t i = 0; i < model.size(); ++i) {
                    std::vector<arma::uword> without = model;
                    without.erase(without.begin() + long(i));
                    const double loss = std::max(0.0, rssOf(basisOf(X, without), y) - rss);
                    const double F = rss > 0 ? loss / (rss / df) : std::numeric_limits<double>::infinity();
                    if (F < worstF) {
                        worstF = F;
                        worst = i;
                    }
                }
                const double pv = upperTail(worstF, df);
                if (worst == model.size() || !(pv > params.alpha))
                    break;
                result.steps.push_back({model[worst], false, worstF, pv});
                inModel[model[worst]] = 0;
                model.erase(model.begin() + long(worst));
            }
        }
        result.selected = arma::uvec(model);
        arma::mat D(n, model.size() + 1);
        D.col(0).ones();
        for (size_t i = 0; i < model.size(); ++i)
            D.col(i + 1) = X.col(model[i]);
        if (!arma::solve(result.coefficients, D, y))
            result.coefficients.reset();
        if (!result.coefficients.is_empty()) {
            arma::mat intercept = result.coefficients.head(1), slopes = result.coefficients.tail(model.size());
            const double ratio = sy / sx;   // exact: both are powers of two
            const bool slopesOk = std::isnormal(ratio)
                                      ? ModelStats::scaleBack(slopes, ratio, 1)
                                      : ModelStats::scaleBack(slopes, sy, 1) && ModelStats::scaleBack(slopes, sx, -1);
            if (!ModelStats::scaleBack(intercept, sy, 1) || !slopesOk) {
                result = StepwiseMlrResult();
                result.message = ModelStats::magnitudeMessage();
                return result.status = ResultError;
            }
            result.coefficients = arma::join_cols(arma::vec(intercept), arma::vec(slopes));
        }
    } catch (const std::bad_alloc&) {
        result = StepwiseMlrResult();
        result.message = QCoreApplication::translate("KVB::VarSelSearch", "Not enough memory for the computation.");
        return result.status = ResultOutOfMemory;
    } catch (const std::exception& e) {
        result = StepwiseMlrResult();
        result.message = computationFailedMessage(e);
        return result.status = ResultError;
    }
    return result.status = ResultOk;
}

} // namespace VarSelSearch
} // namespace KVB
