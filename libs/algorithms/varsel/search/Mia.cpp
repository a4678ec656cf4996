/*
 * Fits one SVM per random variable subset, in parallel, and turns the scores of those runs into a
 * p value per variable. Each run fills its own column of subsets and its own score entry, so the
 * result arrays need no lock; a stop flag ends the whole analysis as soon as one run fails or is
 * cancelled. Once all scores are in and finite they are ranked a single time, and rank sums
 * collected per variable go through the same rank-sum formula that mannWhitneyP applies to two
 * plain samples.
 */
#include "algorithms/varsel/search/Mia.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>

#include "algorithms/ResultText.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "algorithms/svm/Svm.h"

namespace KVB {
namespace VarSelSearch {

namespace {


// Walks both rows in step, which needs indices in ascending order and a closing node of index -1.
// An index held by just one row counts as zero in the other and is skipped: {1:2, 3:4} and {3:5,
// 4:1} give 4 * 5 = 20.
double sparseDot(const svm_node* a, const svm_node* b)
{
    double s = 0;
    while (a->index != -1 && b->index != -1) {
        if (a->index == b->index) {
            s += a->value * b->value;
            ++a;
            ++b;
        } else if (a->index < b->index) {
            ++a;
        } else {
            ++b;
        }
    }
    return s;
}

// libsvm's kernels on its sparse rows.
double kernel(const svm_parameter& p, const svm_node* a, const svm_node* b)
{
    switch (p.kernel_type) {
    case POLY:
        return std::pow(p.gamma * sparseDot(a, b) + p.coef0, p.degree);
    case RBF:
        // The squared distance is expanded into three dot products, so the sparse rows never need
        // to be subtracted: {1:1} and {1:3} give 1 + 9 - 2 * 3 = 4.
        return std::exp(-p.gamma * (sparseDot(a, a) + sparseDot(b, b) - 2 * sparseDot(a, b)));
    case SIGMOID:
        return std::tanh(p.gamma * sparseDot(a, b) + p.coef0);
    default:
        return sparseDot(a, b);
    }
}

// Geometric margin 2 / |w| of a trained model, |w|^2 = c' K c over the support
// vectors of a decision function with their coefficients c. Classification
// with k classes has k (k - 1) / 2 pairwise functions laid out as libsvm's
// svm_predict_values reads them; their margins are averaged.
double marginOf(const svm_model* m)
{
    const svm_parameter& par = m->param;
    // sv and c must match entry by entry. The sum takes every ordered pair and evaluates its
    // kernel afresh, so the cost grows with the square of the number of support vectors.
    auto normSq = [&](const std::vector<int>& sv, const std::vector<double>& c) {
        double s = 0;
        for (size_t i = 0; i < sv.size(); ++i)
            for (size_t j = 0; j < sv.size(); ++j)
                s += c[i] * c[j] * kernel(par, m->SV[sv[i]], m->SV[sv[j]]);
        return s;
    };
    // |w|^2 = 4 gives a margin of 1. A norm of zero, as for a model without support vectors, or
    // one that is NaN gives infinity, which the finite check in mia later turns into an error.
    auto marginFrom = [](double w2) { return w2 > 0 ? 2.0 / std::sqrt(w2) : std::numeric_limits<double>::infinity(); };
    // A libsvm regression has a single decision function and no support vector counts per class,
    // so all l vectors take part with the coefficients of row 0.
    if (par.svm_type == EPSILON_SVR || par.svm_type == NU_SVR || !m->nSV) {
        std::vector<int> sv(size_t(m->l));
        std::vector<double> c(size_t(m->l));
        for (int i = 0; i < m->l; ++i) {
            sv[size_t(i)] = i;
            c[size_t(i)] = m->sv_coef[0][i];
        }
        return marginFrom(normSq(sv, c));
    }
    const int k = m->nr_class;
    // Support vectors are stored class after class, so the running sum of the counts gives the
    // first index of each class: counts 3, 2, 4 give starts 0, 3, 5.
    std::vector<int> start(size_t(k), 0);
    for (int i = 1; i < k; ++i)
        start[size_t(i)] = start[size_t(i - 1)] + m->nSV[i - 1];
    double sum = 0;
    int pairs = 0;
    for (int i = 0; i < k; ++i)
        for (int j = i + 1; j < k; ++j) {
            // sv_coef has k - 1 rows, and a class skips itself when it numbers its opponents. For
            // i < j the vectors of class i therefore use row j - 1 and those of class j use row i;
            // with the pair (0, 2) these are rows 1 and 0.
            std::vector<int> sv;
            std::vector<double> c;
            for (int s = 0; s < m->nSV[i]; ++s) {
                sv.push_back(start[size_t(i)] + s);
                c.push_back(m->sv_coef[j - 1][start[size_t(i)] + s]);
            }
            for (int s = 0; s < m->nSV[j]; ++s) {
                sv.push_back(start[size_t(j)] + s);
                c.push_back(m->sv_coef[i][start[size_t(j)] + s]);
            }
            sum += marginFrom(normSq(sv, c));
            ++pairs;
        }
    return pairs ? sum / pairs : arma::datum::nan;
}

// Mid-ranks (1-based) of v, and the tie term sum(t^3 - t) of its tied groups.
arma::vec midRanks(const arma::vec& v, double& ties)
{
    // The order leaves v in place; ranks are written back through it, so r lines up with v and not
    // with the sorted values.
    const arma::uvec order = arma::stable_sort_index(v);
    arma::vec r(v.n_elem);
    ties = 0;
    for (arma::uword i = 0; i < v.n_elem;) {
        arma::uword j = i;
        while (j + 1 < v.n_elem && v[order[j + 1]] == v[order[i]])
            ++j;
        // Positions i to j hold equal values and share the mean of their 1-based ranks. For 5, 7,
        // 7, 9 the tied pair sits at i = 1, j = 2 and gets 0.5 * 3 + 1 = 2.5; it adds 8 - 2 = 6 to
        // ties, while a single value adds 0.
        const double mid = 0.5 * double(i + j) + 1.0;
        for (arma::uword q = i; q <= j; ++q)
            r[order[q]] = mid;
        const double t = double(j - i + 1);
        ties += t * t * t - t;
        i = j + 1;
    }
    return r;
}

// p value of the rank sum rankA of the group of size na among N values.
double mannWhitneyFromRanks(double rankA, double na, double N, double ties, bool greater)
{
    const double nb = N - na;
    // Leaving here when a group is empty also guarantees N of at least 2, so N * (N - 1) below is
    // not zero.
    if (na < 1 || nb < 1)
        return 1.0;
    // Subtracts the smallest rank sum that na values can have, so U runs from 0 to na * nb. Values
    // 3, 4 against 1, 2 have the rank sum 7 and U = 7 - 3 = 4, the maximum.
    const double U = rankA - na * (na + 1) / 2;
    const double mean = na * nb / 2;
    const double var = na * nb / 12.0 * ((N + 1) - ties / (N * (N - 1)));
    // With all N values tied, ties is N^3 - N, the bracket above becomes zero and no side can be
    // preferred. The negated test also catches NaN.
    if (!(var > 0))
        return 1.0;
    const double sd = std::sqrt(var);
    // The upper tail of the normal distribution, with U moved half a step towards the mean. For U
    // = 4 and na = nb = 2 the mean is 2 and the variance 5 / 3, so z is about 1.16 and p about
    // 0.12. The other side below mirrors both signs.
    if (greater)
        return 0.5 * std::erfc(((U - mean - 0.5) / sd) / std::sqrt(2.0));
    return 0.5 * std::erfc(-((U - mean + 0.5) / sd) / std::sqrt(2.0));
}

} // namespace

// Joins the groups with a in front, so the first a.n_elem ranks of the pooled sample are those of
// a, and their sum is all the test needs.
double mannWhitneyP(const arma::vec& a, const arma::vec& b, bool greater)
{
    double ties = 0;
    const arma::vec r = midRanks(arma::join_cols(a, b), ties);
    return mannWhitneyFromRanks(a.is_empty() ? 0 : arma::accu(r.head(a.n_elem)), double(a.n_elem),
                                double(r.n_elem), ties, greater);
}

// Checks the settings, scores every run in parallel, then tests each variable on one thread. The
// status in result stays at its error default until the last line, and problems come back as a
// code and message, including exceptions caught around the computation.
Result mia(const arma::mat& X, const arma::vec& y, const MiaParameters& params,
           const KVB_OrvaneDLL_Control_Data& control, MiaResult& result)
{
    result = MiaResult();
    QString msg;
    if (checkXy(X, y, msg) != ResultOk)
        return fail(result, ResultError, msg);
    const arma::uword n = X.n_rows, p = X.n_cols;
    const bool classification = params.svm.svm_type == C_SVC || params.svm.svm_type == NU_SVC;
    const bool regression = params.svm.svm_type == EPSILON_SVR || params.svm.svm_type == NU_SVR;
    if (!classification && !regression)
        return fail(
            result, ResultError,
            QCoreApplication::translate("KVB::VarSelSearch", "MIA needs a classification or regression SVM type."));
    if ((params.criterion == MiaParameters::Accuracy && !classification)
        || (params.criterion == MiaParameters::Rmse && !regression))
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "The criterion does not suit the SVM type."));
    if (params.runs < 2)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "MIA needs at least 2 runs."));
    // A subset of all p variables would leave no run without a given variable, and so nothing to
    // compare against. The test for less than 1 comes first, so the cast to unsigned never sees a
    // negative number.
    if (params.variablesPerRun < 1 || arma::uword(params.variablesPerRun) >= p)
        return fail(
            result, ResultError,
            QCoreApplication::translate("KVB::VarSelSearch",
                                        "%1 variables each run do not fit the %2 variables of the data; each run must "
                                        "leave some out.")
                .arg(params.variablesPerRun)
                .arg(p));
    // The margin comes from the model on all samples, so the segments are checked and passed on
    // just for the two other criteria.
    const bool crossValidated = params.criterion != MiaParameters::Margin;
    if (crossValidated) {
        std::vector<arma::uvec> segments;
        arma::uword smallest = 0;
        if (segmentsOf(params.cvIndex, n, segments, smallest, msg) != ResultOk)
            return fail(result, ResultError, msg);
    }
    try {
        const int R = params.runs;
        const arma::uword Q = arma::uword(params.variablesPerRun);
        result.subsets.set_size(Q, arma::uword(R));
        result.score.set_size(arma::uword(R));
        SVM::SvmParameters sp;
        sp.svm = params.svm;
        sp.center = params.center;
        sp.scale = params.scale;
        if (crossValidated)
            sp.cvIndex = params.cvIndex;
        // The runs themselves are spread over the threads, so each fit gets one thread, as does
        // BLAS below; nested threads would compete for the same cores.
        sp.threads = 1;
        sp.control = &control;
        std::atomic<bool> stop{false};
        std::mutex lock;
        QString failure;
        ProgressReporter progress(params.run, (R + 99) / 100);
        BlasThreads blas(1);
        // Runs are independent: each draws its subset from its own stream of
        // the seed, so the result does not depend on the thread count.
        parallelFor(R, std::max(1, params.run.threads), 4, [&](int b, int e) {
            for (int r = b; r < e && !stop; ++r) {
                if (cancelled(control)) {
                    stop = true;
                    return;
                }
                Rng rng(params.run.seed, std::uint64_t(r));
                // Sorting gives the ascending columns that result.subsets promises and does not
                // change which variables were drawn.
                const arma::uvec subset = arma::sort(rng.distinct(p, Q));
                result.subsets.col(arma::uword(r)) = subset;
                SVM::SvmResult fit;
                const arma::mat Xs = X.cols(subset);
                const Result code = classification ? SVM::fitSvc(Xs, y, sp, fit) : SVM::fitSvr(Xs, y, sp, fit);
                if (code != ResultOk) {
                    std::lock_guard<std::mutex> g(lock);
                    // Several runs can fail before they see the stop flag; the first message to
                    // take the lock is kept. A cancelled fit leaves the text empty, which is how
                    // the code after the loop tells cancellation from an error.
                    if (code != ResultCancelled && failure.isEmpty())
                        failure =
                            QCoreApplication::translate("KVB::VarSelSearch", "Run %1: %2").arg(r + 1).arg(fit.message);
                    stop = true;
                    return;
                }
                double s = arma::datum::nan;
                switch (params.criterion) {
                case MiaParameters::Accuracy: s = fit.accuracyCV; break;
                case MiaParameters::Rmse: s = fit.rmsecv; break;
                case MiaParameters::Margin:
                    // A regression's coefficients are kept in units of y / 2^e.
                    s = std::ldexp(marginOf(fit.model->model()), -fit.model->responseExponent());
                    break;
                }
                result.score[arma::uword(r)] = s;
                if ((r + 1) % 100 == 0)
                    progress.step(QCoreApplication::translate("KVB::VarSelSearch", "Run %1 of %2").arg(r + 1).arg(R));
            }
        });
        if (!failure.isEmpty())
            return fail(result, ResultError, failure);
        if (stop)
            return fail(result, ResultCancelled, cancelledMessage());
        // The ranks below need values that can be ordered, and the means need finite sums, so one
        // NaN or infinite score ends the analysis.
        if (!result.score.is_finite())
            return fail(
                result, ResultError,
                QCoreApplication::translate("KVB::VarSelSearch", "A model of the runs gave no finite criterion."));

        // Rank the runs once; a variable's rank sum is that of the runs holding it.
        double ties = 0;
        // The pooled sample is the same R scores for every variable; just the split into two
        // groups changes. One ranking and one tie term therefore serve all p tests.
        const arma::vec ranks = midRanks(result.score, ties);
        arma::vec rankSum(p, arma::fill::zeros), with(p, arma::fill::zeros), scoreSum(p, arma::fill::zeros);
        for (int r = 0; r < R; ++r)
            for (arma::uword q = 0; q < Q; ++q) {
                // The variables of a run are distinct, so with counts each run at most once per
                // variable and ends as the group size of the test.
                const arma::uword v = result.subsets(q, arma::uword(r));
                rankSum[v] += ranks[arma::uword(r)];
                with[v] += 1;
                scoreSum[v] += result.score[arma::uword(r)];
            }
        // The side of the test: an informative variable raises the accuracy
        // and widens a classifier's margin; it lowers the RMSE and, taking
        // weight in w, narrows the margin of a regression (flatness 2 / |w|).
        const bool greater = params.criterion == MiaParameters::Accuracy
                             || (params.criterion == MiaParameters::Margin && classification);
        const double total = arma::accu(result.score);
        result.pValue.set_size(p);
        result.meanWith.set_size(p);
        result.meanWithout.set_size(p);
        for (arma::uword j = 0; j < p; ++j) {
            // A variable that no run drew, or that every run drew, has an empty group: its p value
            // is 1 and the matching mean below is NaN.
            result.pValue[j] = mannWhitneyFromRanks(rankSum[j], with[j], double(R), ties, greater);
            result.meanWith[j] = with[j] > 0 ? scoreSum[j] / with[j] : arma::datum::nan;
            // The runs without the variable are found by subtraction: a total of 40 over 10 runs,
            // of which 4 runs with a sum of 19 hold it, gives 21 / 6 = 3.5.
            result.meanWithout[j] = with[j] < R ? (total - scoreSum[j]) / (double(R) - with[j]) : arma::datum::nan;
        }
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
