/*
 * Selects variables by a chain of PLS fits, each on a subset drawn from the one before, and picks
 * the subset with the lowest cross-validation error. The calling thread runs the chain and
 * publishes each subset through ready; pool threads cross-validate the published subsets segment
 * by segment and, while they wait, help with the chain's current fit through the BlockTeam. When
 * the chain ends, the calling thread takes cross-validation tasks too. A failure, exception or
 * cancellation sets stop, and the outcome is sorted out only after the pool has been joined.
 */
#include "algorithms/varsel/search/Cars.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "algorithms/ResultText.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/varsel/search/BlockTeam.h"
#include "algorithms/varsel/search/SharedPlsFit.h"

namespace KVB {
namespace VarSelSearch {

Result cars(const arma::mat& X, const arma::vec& y, const CarsParameters& params,
            const KVB_OrvaneDLL_Control_Data& control, CarsResult& result)
{
    result = CarsResult();
    QString msg;
    if (checkXy(X, y, msg) != ResultOk)
        return fail(result, ResultError, msg);
    const arma::uword n = X.n_rows, p = X.n_cols;
    const int N = params.runs;
    if (N < 2)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "CARS needs at least 2 sampling runs."));
    if (p < 2)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "CARS needs at least 2 variables."));
    if (params.pls.maxComponents < 1)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "The number of components must be at least 1."));
    std::vector<arma::uvec> segments;
    arma::uword smallestCalibration = 0;
    if (segmentsOf(params.cvIndex, n, segments, smallestCalibration, msg) != ResultOk)
        return fail(result, ResultError, msg);
    if (usableComponents(1, 1, smallestCalibration, params.pls.center) < 1)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch",
                                                "A cross-validation segment leaves too few samples for a model."));
    arma::uword m = n;
    if (params.monteCarlo) {
        if (!(params.ratio > 0 && params.ratio <= 1))
            return fail(
                result, ResultError,
                QCoreApplication::translate("KVB::VarSelSearch", "The sampling ratio must lie above 0 and at most 1."));
        // The small term keeps rounding from costing a sample: 0.29 * 100 comes out just below 29
        // in doubles, and floor alone would give 28.
        m = arma::uword(std::floor(params.ratio * double(n) + 1e-9));
        // With 3 components at least 4 samples must remain in each run. Without Monte Carlo
        // sampling m stays n, and this check does not apply.
        if (m < arma::uword(params.pls.maxComponents) + 1)
            return fail(
                result, ResultError,
                QCoreApplication::translate("KVB::VarSelSearch",
                                            "The sampling ratio leaves %1 of %2 samples in each run, fewer than the %3 "
                                            "components + 1 the models need.")
                    .arg(m)
                    .arg(n)
                    .arg(params.pls.maxComponents));
    }
    try {
        const PlsSubsetFitter fitter(X, y, params.pls);
        Rng rng(params.run.seed);
        // Two steps per run: one for its sampling fit, one for its finished cross-validation.
        ProgressReporter progress(params.run, 2 * N);
        std::vector<arma::uvec> subsets(static_cast<size_t>(N));
        result.coefficients.zeros(p, arma::uword(N));
        result.rmsecv.set_size(arma::uword(N));
        result.components.set_size(arma::uword(N));
        result.subsetSize.set_size(arma::uword(N));
        // Exponentially decreasing function: run i (1-based) keeps the share
        // r_i = a exp(-k i) of the variables, a = (p/2)^(1/(N-1)),
        // k = ln(p/2)/(N-1), so r_1 = 1 (all) and r_N = 2/p (two variables).
        const double k = std::log(double(p) / 2.0) / double(N - 1);
        // With p = 200 and N = 3, k = ln(100) / 2 and a = 10, so run 2 may keep 200 * 10 / 100 =
        // 20 variables and run 3 keeps at most 2.
        const double a = std::exp(k);
        const int threads = std::max(1, params.run.threads);
        // Every fit runs on one BLAS thread, whichever thread makes it, so the
        // figures do not depend on the thread count.
        BlasThreads blas(1);

        // The sampling runs follow one another (each subset comes from the
        // previous run's coefficients) on the calling thread. The
        // cross-validation of a run's subset on all samples depends on
        // nothing else: once the subset is known its segments are tasks that
        // the other threads take one at a time, in order, while the sampling
        // goes on; the calling thread joins them when the sampling ends.
        // The sampling fits are the critical path: a thread that waits for
        // a subset meanwhile computes column blocks of the sampling fit.
        const int S = int(segments.size());
        const int tasks = N * S;
        std::vector<arma::mat> predictions(static_cast<size_t>(N));
        std::vector<int> cvComponents(static_cast<size_t>(N), 0);
        // Counts down the open segments of each run. The thread that brings a count to 0 evaluates
        // that run, so this happens once and only after all its predictions are in.
        std::unique_ptr<std::atomic<int>[]> segmentsLeft(new std::atomic<int>[size_t(N)]);
        for (int i = 0; i < N; ++i)
            segmentsLeft[size_t(i)] = S;
        std::atomic<int> nextTask{0};
        std::atomic<bool> stop{false};
        std::mutex lock;
        std::atomic<int> ready{0};   // runs whose subset the tasks may use
        BlockTeam team;
        // Starts above every run index, so the first failure recorded is always taken; later ones
        // replace it only if their run is earlier.
        int failedRun = N;
        QString failure;
        std::exception_ptr error;

        // Also frees the threads that wait on ready for a run the chain will no longer publish;
        // without it the join below could wait forever.
        const auto halt = [&] { stop = true; };
        const auto crossValidate = [&] {
            FitBuffers buffers;
            try {
                for (;;) {
                    const int t = nextTask.fetch_add(1);
                    if (t >= tasks || stop)
                        return;
                    // Tasks are numbered run by run: with S = 5, task 13 is segment 3 of run 2,
                    // both counted from 0.
                    const int i = t / S;
                    // Polled, since the blocks come and go within
                    // microseconds; a long wait (the run paused) sleeps.
                    for (int spins = 0; ready.load(std::memory_order_acquire) <= i && !stop;) {
                        // Finding a block to compute restarts the wait at its fastest stage, since
                        // further blocks are likely to follow soon.
                        if (team.help())
                            spins = 0;
                        else if (++spins < 256)
                            BlockTeam::relax();
                        else if (spins < 4096)
                            std::this_thread::yield();
                        else
                            std::this_thread::sleep_for(std::chrono::microseconds(200));
                    }
                    if (stop)
                        return;
                    // Only stop is set here, with no failure text, and that combination is
                    // reported as a cancellation at the end.
                    if (cancelled(control)) {
                        halt();
                        return;
                    }
                    QString m2;
                    if (fitter.segmentPredictions(subsets[size_t(i)], segments, size_t(t % S), cvComponents[size_t(i)],
                                                  predictions[size_t(i)], m2, &buffers)
                        != ResultOk) {
                        {
                            std::lock_guard<std::mutex> g(lock);
                            if (i < failedRun) {
                                failedRun = i;
                                failure =
                                    QCoreApplication::translate("KVB::VarSelSearch", "Run %1: %2").arg(i + 1).arg(m2);
                            }
                        }
                        halt();
                        return;
                    }
                    if (--segmentsLeft[size_t(i)] > 0)
                        continue;
                    // The last segment of run i: its RMSECV.
                    const arma::vec r = fitter.rmseOf(std::move(predictions[size_t(i)]));
                    // Releases the run's n-row matrix as soon as its errors are known, so finished
                    // runs do not pile up in memory.
                    predictions[size_t(i)].reset();
                    // Entry 0 of r belongs to one component, hence the + 1. On a tie the smaller
                    // number of components wins.
                    result.components[arma::uword(i)] = r.index_min() + 1;
                    result.rmsecv[arma::uword(i)] = r.min();
                    result.subsetSize[arma::uword(i)] = subsets[size_t(i)].n_elem;
                    progress.step(QCoreApplication::translate("KVB::VarSelSearch", "Cross-validation of run %1 of %2")
                                      .arg(i + 1)
                                      .arg(N));
                }
            } catch (...) {
                {
                    std::lock_guard<std::mutex> g(lock);
                    if (!error)
                        error = std::current_exception();
                }
                halt();
            }
        };
        std::vector<std::thread> pool;
        // The calling thread counts as one of the threads. With threads = 1 the pool is empty, and
        // the whole chain runs before any cross-validation.
        pool.reserve(size_t(threads - 1));
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(crossValidate);

        Result chain = ResultOk;
        QString chainMessage;
        // Exceptions of the chain are held back until the pool is joined: unwinding past running
        // std::thread objects would terminate the program.
        try {
            SharedPlsFit chainFit(fitter, y, params.pls);
            arma::uvec current = arma::regspace<arma::uvec>(0, p - 1);
            const arma::uvec allRows = arma::regspace<arma::uvec>(0, n - 1);
            for (int i = 0; i < N && !stop; ++i) {
                if (cancelled(control)) {
                    chain = ResultCancelled;
                    break;
                }
                // The subset, the prediction matrix and the component count must be in place
                // before ready is raised. The release store pairs with the acquire load in
                // crossValidate, which makes them visible to the other threads. They are not
                // resized afterwards while tasks use them, as several segments share one matrix.
                subsets[size_t(i)] = current;
                const int cvA = usableComponents(params.pls.maxComponents, current.n_elem, smallestCalibration,
                                                 params.pls.center);
                predictions[size_t(i)].set_size(n, arma::uword(cvA));
                cvComponents[size_t(i)] = cvA;
                ready.store(i + 1, std::memory_order_release);
                // Random numbers are drawn on the calling thread only, in a fixed order: the rows
                // of a run first, then its variable draws. The subsets for a given seed therefore
                // do not depend on the thread count.
                const arma::uvec rows = params.monteCarlo ? arma::sort(rng.distinct(n, m)) : arma::uvec();
                // Computed apart from cvA because this fit sees m samples, whereas the
                // cross-validation is bound by its smallest calibration set.
                const int A = usableComponents(params.pls.maxComponents, current.n_elem, m, params.pls.center);
                arma::vec b;
                if (chainFit.coefficients(current, params.monteCarlo ? rows : allRows, A, b, msg, team) != ResultOk) {
                    chain = ResultError;
                    chainMessage =
                        QCoreApplication::translate("KVB::VarSelSearch", "Sampling run %1: %2").arg(i + 1).arg(msg);
                    break;
                }
                // b follows the order of current and is scattered to the original columns;
                // variables outside the subset keep the 0 set at the start.
                result.coefficients.submat(current, arma::uvec{arma::uword(i)}) = b;
                progress.step(
                    QCoreApplication::translate("KVB::VarSelSearch", "Sampling run %1 of %2").arg(i + 1).arg(N));
                if (i + 1 == N)
                    break;
                // The next run's subset: the K variables of the largest |b|
                // (forced reduction), then adaptive reweighted sampling among
                // them by the weights |b| / sum |b|: p draws with replacement,
                // as in the authors' code, whose distinct draws are the new
                // subset.
                const arma::uword K = std::max<arma::uword>(
                    1, arma::uword(std::lround(double(p) * a * std::exp(-k * double(i + 2)))));
                arma::vec w = arma::abs(b);
                // current is ascending and the sort is stable, so among equal weights the variable
                // with the lower index comes first.
                const arma::uvec order = arma::stable_sort_index(w, "descend");
                // The draws may already have left fewer variables than the schedule allows, so K
                // is capped by the present subset.
                const arma::uword keep = std::min<arma::uword>(K, current.n_elem);
                const arma::uvec kept = order.head(keep);
                arma::vec wk = w.elem(kept);
                const double total = arma::accu(wk);
                // If all the coefficients are 0, equal weights avoid a division by zero and give
                // each kept variable the same chance.
                if (!(total > 0))
                    wk.ones();
                const arma::vec cum = arma::cumsum(wk) / arma::accu(wk);
                std::vector<char> drawn(keep, 0);
                for (arma::uword d = 0; d < p; ++d) {
                    const double u = rng.uniform();
                    // Picks the first cumulative share above u: weights 5, 3, 2 give 0.5, 0.8,
                    // 1.0, and u = 0.6 lands on position 1. The cap covers a last share that
                    // rounding leaves slightly below 1.
                    const arma::uword at = std::min<arma::uword>(
                        keep - 1, arma::uword(std::upper_bound(cum.begin(), cum.end(), u) - cum.begin()));
                    drawn[at] = 1;
                }
                std::vector<arma::uword> next;
                // kept holds positions within current, so two lookups lead back to columns of X:
                // with current = {2, 5, 9} and kept = {2, 0}, a draw of position 0 alone gives
                // {9}. At least one position is always drawn, so the next subset is never empty.
                for (arma::uword q = 0; q < keep; ++q)
                    if (drawn[q])
                        next.push_back(current[kept[q]]);
                current = arma::sort(arma::uvec(next));
            }
        } catch (...) {
            std::lock_guard<std::mutex> g(lock);
            if (!error)
                error = std::current_exception();
        }
        if (chain != ResultOk || error)
            halt();
        else
            crossValidate();
        // After the join no other thread writes error, failure or result, so they are read without
        // the lock from here on.
        for (std::thread& t : pool)
            t.join();
        // The order below sets which cause is reported: an exception first, then the chain's own
        // outcome, then a cross-validation failure. A stop that none of these explains is a
        // cancellation.
        if (error)
            std::rethrow_exception(error);
        if (chain != ResultOk)
            return fail(result, chain,
                        chain == ResultCancelled ? cancelledMessage() : chainMessage);
        if (!failure.isEmpty())
            return fail(result, ResultError, failure);
        if (stop)
            return fail(result, ResultCancelled, cancelledMessage());
        // The first run of the lowest RMSECV.
        result.bestRun = result.rmsecv.index_min();
        // bestRun counts from 0, whereas the messages count runs from 1. The subset is stored in
        // ascending column order.
        result.selected = subsets[size_t(result.bestRun)];
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler has to come first to keep its own
        // result code. Exceptions carried over from pool threads arrive here as well.
        return fail(result, ResultOutOfMemory,
                    QCoreApplication::translate("KVB::VarSelSearch", "Not enough memory for the computation."));
    } catch (const std::exception& e) {
        return fail(result, ResultError, computationFailedMessage(e));
    }
    return result.status = ResultOk;
}

} // namespace VarSelSearch
} // namespace KVB
