#include "algorithms/varsel/McUve.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <numeric>
#include <random>

#include "algorithms/models/BlasThreads.h"
#include "algorithms/pretreat/ParallelFor.h"

namespace KVB {
namespace VarSel {

Result mcUve(const arma::mat& X, const arma::mat& Y, const McUveSpec& spec, arma::mat& values,
             arma::uword& noiseCount, QString& message)
{
    const arma::uword n = X.n_rows;
    const arma::uword size = arma::uword(std::lround(spec.ratio * double(n)));
    if (spec.times < 2 || size < arma::uword(spec.uve.model.components) + 2 || size > n) {
        message = QCoreApplication::translate("KVB::VarSel",
                                              "Each run takes %1 of the %2 samples, too few for %3 components.")
                      .arg(size)
                      .arg(n)
                      .arg(spec.uve.model.components);
        return ResultError;
    }
    noiseCount = spec.uve.noiseCount > 0 ? spec.uve.noiseCount : X.n_cols;
    const arma::mat Xn = withNoise(X, noiseCount, spec.uve.noiseScale, spec.uve.seed);
    const arma::uword m = Y.n_cols, q = Xn.n_cols;
    arma::cube b(arma::uword(spec.times), q, m);
    std::vector<Result> status(size_t(spec.times), ResultOk);
    std::vector<QString> messages(static_cast<size_t>(spec.times), QString());
    std::atomic<bool> cancelled{false};
    ModelSpec model = spec.uve.model;
    // The runs are the parallel work; each fit stays on its thread, and so
    // does the linked BLAS.
    model.threads = 1;
    BlasThreads blas(1);
    // Each thread takes the next run when it is done with one, so a thread
    // that gets less of the processor holds no one up.
    std::atomic<int> nextRun{0};
    const int workers = std::max(1, std::min(spec.uve.model.threads, spec.times));
    parallelFor(workers, workers, 1, [&](int, int) {
        // One set of buffers per thread, reused by every run: the subset is
        // gathered into them and centred in place.
        std::vector<arma::uword> order(n);
        arma::uvec rows(size);
        arma::mat Xs(size, q), Ys(size, m);
        for (int r = nextRun++; r < spec.times && !cancelled; r = nextRun++) {
            if (spec.uve.model.cancelled()) {
                cancelled = true;
                return;
            }
            std::iota(order.begin(), order.end(), arma::uword(0));
            std::mt19937_64 gen(spec.uve.seed + 1 + unsigned(r));
            // Partial Fisher-Yates: the first `size` entries are the subset.
            for (arma::uword i = 0; i < size; ++i) {
                std::uniform_int_distribution<arma::uword> pick(i, n - 1);
                std::swap(order[i], order[pick(gen)]);
            }
            std::copy(order.begin(), order.begin() + long(size), rows.begin());
            std::sort(rows.begin(), rows.end());
            gatherRows(Xn, rows, Xs);
            gatherRows(Y, rows, Ys);
            LatentFactors f;
            status[size_t(r)] = fitModelInPlace(Xs, Ys, model, f, messages[size_t(r)]);
            if (status[size_t(r)] != ResultOk)
                continue;
            const arma::mat B = coefficients(f, model.components);
            for (arma::uword j = 0; j < m; ++j)
                b.slice(j).row(arma::uword(r)) = B.col(j).t();
        }
    });
    if (cancelled)
        return ResultCancelled;
    return uveValues(status, messages, b, values, message);
}

} // namespace VarSel
} // namespace KVB
