/*
 * Walks at random through variable subsets and reports how often each variable was part of the
 * current one. Every iteration draws a new subset size, shrinks or grows the subset with the help
 * of a PLS ranking, and accepts or rejects the outcome by its RMSECV. Two lambdas carry the work:
 * score gives the cross-validated error and remembers it, ranked orders variables by a model on
 * all samples. Each step starts from the subset the last one left and draws from one random
 * stream, so the iterations cannot be reordered or run in parallel.
 */
#include "algorithms/varsel/search/RandomFrog.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <map>

#include "algorithms/ResultText.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace VarSelSearch {

namespace {


// Selectivity ratio of every column (Rajalahti et al. 2009, Chemom. Intell.
// Lab. Syst. 95, 35): the target-projection component t = Xp w, w = b / |b|,
// splits each column into explained and residual parts; SR is their ratio of
// sums of squares.
// Taken of Xp / s (s a power of two near its largest magnitude, exact): the
// ratios do not change with it, and its squares stay within range.
arma::vec selectivityRatio(const arma::mat& XpIn, const arma::vec& bPre)
{
    arma::mat Xp = XpIn;
    ModelStats::normalise(Xp);
    const double nb = ModelStats::columnNorms(bPre)(0);
    // Without a usable direction, or without any spread along it below, all columns get 0 and the
    // stable sort in ranked leaves their order as it was.
    if (!(nb > 0))
        return arma::vec(Xp.n_cols, arma::fill::zeros);
    const arma::vec t = Xp * (bPre / nb);
    const double tt = arma::dot(t, t);
    if (!(tt > 0))
        return arma::vec(Xp.n_cols, arma::fill::zeros);
    // The loading of each column on t. With t = (1, 1) and a column (3, 1) the loading is 2, the
    // explained part 2 * 4 = 8, the residual (1, -1) with the sum of squares 2, and the ratio 4.
    const arma::rowvec ptp = (t.t() * Xp) / tt;
    const arma::rowvec explained = tt * arma::square(ptp);
    const arma::rowvec residual = arma::sum(arma::square(Xp - t * ptp), 0);
    arma::vec sr(Xp.n_cols);
    for (arma::uword j = 0; j < Xp.n_cols; ++j)
        sr[j] = residual[j] > 0 ? explained[j] / residual[j] : std::numeric_limits<double>::max();
    return sr;
}

} // namespace

// Validates the input, scores a random first subset, then runs the walk for the full number of
// iterations. msg is shared with the lambdas: when one returns false, it holds the reason that the
// error text quotes.
Result randomFrog(const arma::mat& X, const arma::vec& y, const RandomFrogParameters& params,
                  const KVB_OrvaneDLL_Control_Data& control, RandomFrogResult& result)
{
    result = RandomFrogResult();
    QString msg;
    if (checkXy(X, y, msg) != ResultOk)
        return fail(result, ResultError, msg);
    const arma::uword n = X.n_rows, p = X.n_cols;
    const int N = params.iterations;
    if (N < 1)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "Random Frog needs at least 1 iteration."));
    if (params.initialVariables < 1 || arma::uword(params.initialVariables) > p)
        return fail(
            result, ResultError,
            QCoreApplication::translate("KVB::VarSelSearch",
                                        "The first subset of %1 variables does not fit the %2 variables of the data.")
                .arg(params.initialVariables)
                .arg(p));
    if (params.pls.maxComponents < 1)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "The number of components must be at least 1."));
    // The flag does no more here than restrict y to whole numbers of at least two classes; the
    // walk below is the same either way.
    if (params.classification) {
        const arma::vec classes = arma::unique(y);
        if (arma::any(y != arma::round(y)) || classes.n_elem < 2)
            return fail(
                result, ResultError,
                QCoreApplication::translate("KVB::VarSelSearch",
                                            "PLS-DA needs y to hold integer class values of at least two classes."));
    }
    std::vector<arma::uvec> segments;
    arma::uword smallestCalibration = 0;
    if (segmentsOf(params.cvIndex, n, segments, smallestCalibration, msg) != ResultOk)
        return fail(result, ResultError, msg);
    // One component on one variable is the smallest model there is, so this finds out before the
    // walk whether the smallest calibration set can carry any.
    if (usableComponents(1, 1, smallestCalibration, params.pls.center) < 1)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch",
                                                "A cross-validation segment leaves too few samples for a model."));
    try {
        // One walk, one step after another, on small subsets: BLAS threads
        // would cost more than they give.
        BlasThreads blas(1);
        const PlsSubsetFitter fitter(X, y, params.pls);
        Rng rng(params.run.seed);
        ProgressReporter progress(params.run, std::max(1, N / 100));
        // RMSECV of a subset (its best component count); subsets come back
        // often, so the scores are kept.
        std::map<std::vector<arma::uword>, double> known;
        // The key is sorted because a subset arrives in rank order after a move: {7, 2} and {2, 7}
        // must find the same entry.
        auto score = [&](const arma::uvec& s, double& out) -> bool {
            std::vector<arma::uword> key(s.begin(), s.end());
            std::sort(key.begin(), key.end());
            const auto it = known.find(key);
            if (it != known.end()) {
                out = it->second;
                return true;
            }
            arma::vec r;
            // The limit comes from the smallest calibration set, so that the same component count
            // can be fitted in every segment.
            const int A = usableComponents(params.pls.maxComponents, s.n_elem, smallestCalibration, params.pls.center);
            if (fitter.rmse(s, segments, A, r, msg) != ResultOk)
                return false;
            out = r.min();
            // Caps the memory of a long walk. Further subsets are still scored, just not
            // remembered, so the results do not depend on the cap.
            if (known.size() < 200000)
                known.emplace(std::move(key), out);
            return true;
        };
        // The variables of `s` ranked by the evaluation index of a PLS model
        // on all samples, best first.
        auto ranked = [&](const arma::uvec& s, arma::uvec& order) -> bool {
            // This model uses all n samples, so it may have more components than the
            // cross-validated ones.
            const int A = usableComponents(params.pls.maxComponents, s.n_elem, n, params.pls.center);
            arma::vec b, bPre;
            arma::mat Xp;
            const bool sr = params.evaluation == RandomFrogParameters::SelectivityRatio;
            if (fitter.coefficients(s, arma::uvec(), A, b, msg, sr ? &bPre : nullptr, sr ? &Xp : nullptr) != ResultOk)
                return false;
            const arma::vec value = sr ? selectivityRatio(Xp, bPre) : arma::vec(arma::abs(b));
            // The sort yields positions within s, and s.elem turns them into variable indices.
            // Equal values keep their order in s.
            order = s.elem(arma::stable_sort_index(value, "descend"));
            return true;
        };

        arma::uvec current = rng.distinct(p, arma::uword(params.initialVariables));
        double currentScore = 0;
        if (!score(current, currentScore))
            return fail(result, ResultError, msg);
        arma::uvec counts(p, arma::fill::zeros);
        result.subsetSize.set_size(arma::uword(N));
        result.rmsecv.set_size(arma::uword(N));
        for (int it = 0; it < N; ++it) {
            if (it % 16 == 0 && cancelled(control))
                return fail(result, ResultCancelled, cancelledMessage());
            const double Q = double(current.n_elem);
            // The new size is normally distributed around Q with the standard deviation theta * Q,
            // rounded and held within 1 to p. Q = 10, theta = 0.3 and a draw of 1.2 give 13.6 and
            // so 14 variables.
            const arma::uword proposed = arma::uword(
                std::min(double(p), std::max(1.0, std::round(Q + params.theta * Q * rng.normal()))));
            arma::uvec candidate = current;
            if (proposed < current.n_elem) {
                // Shrink: drop the weakest variables of the current subset.
                arma::uvec order;
                if (!ranked(current, order))
                    return fail(
                        result, ResultError,
                        QCoreApplication::translate("KVB::VarSelSearch", "Iteration %1: %2").arg(it + 1).arg(msg));
                candidate = order.head(proposed);
            } else if (proposed > current.n_elem) {
                // Grow: add omega (Q* - Q) random outside variables, then keep
                // the Q* best of the union.
                std::vector<char> inside(p, 0);
                for (arma::uword v : current)
                    inside[v] = 1;
                arma::uvec outside(p - current.n_elem);
                for (arma::uword v = 0, o = 0; v < p; ++v)
                    if (!inside[v])
                        outside[o++] = v;
                // With omega = 3, growing from 10 to 14 variables adds 12, and the best 14 of the
                // 22 are kept. The cap matters when fewer variables are left outside.
                const arma::uword extra = std::min<arma::uword>(
                    outside.n_elem,
                    arma::uword(std::ceil(params.omega * double(proposed - current.n_elem))));
                const arma::uvec added = outside.elem(rng.distinct(outside.n_elem, extra));
                // The current variables come first, so the stable ranking prefers them over
                // newcomers of equal value.
                const arma::uvec pool = arma::join_cols(current, added);
                arma::uvec order;
                if (!ranked(pool, order))
                    return fail(
                        result, ResultError,
                        QCoreApplication::translate("KVB::VarSelSearch", "Iteration %1: %2").arg(it + 1).arg(msg));
                // An omega below 1 can leave the pool short of the proposed size: 0.5 * 4 adds 2
                // to 10 variables, not 4. The minimum keeps head within range.
                candidate = order.head(std::min<arma::uword>(proposed, order.n_elem));
            }
            // An unchanged size means an unchanged subset, so nothing is scored and no uniform
            // number is drawn; the subset is just counted again.
            if (proposed != current.n_elem) {
                double candidateScore = 0;
                if (!score(candidate, candidateScore))
                    return fail(
                        result, ResultError,
                        QCoreApplication::translate("KVB::VarSelSearch", "Iteration %1: %2").arg(it + 1).arg(msg));
                // Accept a subset that is no worse; a worse one with the
                // probability eta * RMSECV / RMSECV*.
                const double u = rng.uniform();
                // With eta = 0.1, going from an RMSECV of 0.5 to 0.6 succeeds with a probability
                // of 0.1 * 0.5 / 0.6, about 0.083. A NaN score fails both comparisons and is
                // rejected.
                if (candidateScore <= currentScore
                    || (candidateScore > 0 && u < params.eta * currentScore / candidateScore)) {
                    current = candidate;
                    currentScore = candidateScore;
                }
            }
            // Counts the subset that holds after the decision, so a rejected move counts the old
            // one once more. The first subset has no count of its own before iteration 1.
            counts.elem(current) += 1;
            result.subsetSize[arma::uword(it)] = current.n_elem;
            result.rmsecv[arma::uword(it)] = currentScore;
            if ((it + 1) % 100 == 0)
                progress.step(
                    QCoreApplication::translate("KVB::VarSelSearch", "Iteration %1 of %2").arg(it + 1).arg(N));
        }
        // Each iteration adds at most 1 per variable, so dividing by N gives a share between 0 and
        // 1.
        result.probability = arma::conv_to<arma::vec>::from(counts) / double(N);
    } catch (const std::bad_alloc&) {
        return fail(result, ResultOutOfMemory,
                    QCoreApplication::translate("KVB::VarSelSearch", "Not enough memory for the computation."));
    } catch (const std::exception& e) {
        return fail(result, ResultError, computationFailedMessage(e));
    }
    return result.status = ResultOk;
}

} // namespace VarSelSearch
} // namespace KVB
