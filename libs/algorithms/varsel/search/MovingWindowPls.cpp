/*
 * Slides a window of fixed width over the variables, fits a PLS model at each position in
 * parallel, and then hands every variable the errors of the window nearest to centred on it. The
 * fits are stored per window start first, because variables near the ends share a window and it
 * should be fitted once. All windows use the same component count, so their errors form one
 * rectangular table.
 */
#include "algorithms/varsel/search/MovingWindowPls.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "algorithms/ResultText.h"
#include "algorithms/models/BlasThreads.h"
#include "algorithms/pretreat/ParallelFor.h"

namespace KVB {
namespace VarSelSearch {

// Rejects settings that allow no model, fills perWindow with one row per start, then copies rows
// to variables. A failure or cancellation in one window ends the whole computation without a
// partial map.
Result movingWindowPls(const arma::mat& X, const arma::vec& y, const MovingWindowParameters& params,
                       const KVB_OrvaneDLL_Control_Data& control, MovingWindowResult& result)
{
    result = MovingWindowResult();
    QString msg;
    if (checkXy(X, y, msg) != ResultOk)
        return fail(result, ResultError, msg);
    const arma::uword n = X.n_rows, p = X.n_cols;
    const int w = params.windowSize;
    if (w < 7 || w % 2 == 0)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "The window size must be odd and at least 7."));
    if (arma::uword(w) > p)
        return fail(result, ResultError,
                    QCoreApplication::translate(
                        "KVB::VarSelSearch", "The window of %1 variables is larger than the %2 variables of the data.")
                        .arg(w)
                        .arg(p));
    // The count depends on the window width and the samples but not on the window's position, so
    // one value holds for all fits.
    const int A = usableComponents(std::min(params.pls.maxComponents, w - 1), arma::uword(w), n, params.pls.center);
    if (A < 1)
        return fail(result, ResultError,
                    QCoreApplication::translate("KVB::VarSelSearch", "The data hold too few samples for a model."));
    try {
        const PlsSubsetFitter fitter(X, y, params.pls);
        // p = 100 and w = 15 give 86 starts, 0 to 85. The check of w against p above keeps this at
        // 1 or more.
        const int windows = int(p) - w + 1;
        arma::mat perWindow(static_cast<arma::uword>(windows), static_cast<arma::uword>(A));
        std::atomic<bool> stop{false};
        std::mutex lock;
        QString failure;
        // Rounded up to match the steps reported at s = 0, 64, 128 and so on: 130 windows give 3
        // steps.
        ProgressReporter progress(params.run, (windows + 63) / 64);
        const int threads = std::max(1, params.run.threads);
        BlasThreads blas(1);
        parallelFor(windows, threads, 8, [&](int b, int e) {
            for (int s = b; s < e && !stop; ++s) {
                if (cancelled(control)) {
                    stop = true;
                    return;
                }
                arma::vec r;
                QString m2;
                // The empty segment list asks for the calibration error instead of a
                // cross-validated one.
                if (fitter.rmse(arma::regspace<arma::uvec>(arma::uword(s), arma::uword(s + w - 1)), {}, A, r, m2)
                    != ResultOk) {
                    std::lock_guard<std::mutex> g(lock);
                    failure = QCoreApplication::translate("KVB::VarSelSearch", "Window at variables %1 to %2: %3")
                                  .arg(s + 1)
                                  .arg(s + w)
                                  .arg(m2);
                    stop = true;
                    return;
                }
                // Each start owns its row, so threads write here without the lock.
                perWindow.row(arma::uword(s)) = r.t();
                if (s % 64 == 0)
                    progress.step(
                        QCoreApplication::translate("KVB::VarSelSearch", "Window %1 of %2").arg(s + 1).arg(windows));
            }
        });
        // A failed window sets stop as well, so the message has to be looked at before stop is
        // read as a cancellation.
        if (!failure.isEmpty())
            return fail(result, ResultError, failure);
        if (stop)
            return fail(result, ResultCancelled, cancelledMessage());
        const int h = w / 2;
        result.windowStart.set_size(p);
        result.rmse.set_size(p, arma::uword(A));
        for (arma::uword j = 0; j < p; ++j) {
            // With p = 100 and w = 15, h is 7: variable 50 gets start 43 and sits in the middle of
            // 43 to 57, variable 3 is held at start 0, and variable 98 at start 85, the last
            // window.
            const int start = std::clamp(int(j) - h, 0, windows - 1);
            result.windowStart[j] = arma::uword(start);
            result.rmse.row(j) = perWindow.row(arma::uword(start));
        }
        result.value = result.rmse.col(arma::uword(A - 1));
        result.components = A;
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
