/*
 * Measures how stable each variable's regression coefficients stay when cross-validation segments
 * are left out in turn, with noise columns added for comparison. uve appends the noise, fits one
 * model per segment in parallel and keeps the coefficients, status and message of each run apart.
 * uveValues then passes on a failure or turns the samples into reliabilities, and uveSlices adds
 * the summary row.
 */
#include "algorithms/varsel/Uve.h"

#include <QCoreApplication>

#include <atomic>

#include "algorithms/models/Gfun.h"
#include "algorithms/pretreat/ParallelFor.h"

namespace KVB {
namespace VarSel {

arma::mat uveSlices(const arma::mat& c)
{
    // A single response gets no summary row. Rows (3, -5) and (-2, 4) get a third row (2, 4):
    // magnitudes there, while the rows above keep their signs.
    if (c.n_rows <= 1)
        return c;
    arma::mat out(c.n_rows + 1, c.n_cols);
    out.rows(0, c.n_rows - 1) = c;
    out.row(c.n_rows) = arma::min(arma::abs(c), 0);
    return out;
}

Result uve(const arma::mat& X, const arma::mat& Y, const arma::Col<unsigned int>& cvIndex, const UveSpec& spec,
           arma::mat& values, arma::uword& noiseCount, QString& message)
{
    noiseCount = spec.noiseCount > 0 ? spec.noiseCount : X.n_cols;
    const arma::mat Xn = withNoise(X, noiseCount, spec.noiseScale, spec.seed);
    const std::vector<arma::uvec> segments = Gfun::cvSegments(cvIndex);
    if (segments.size() < 2 || cvIndex.n_elem != X.n_rows) {
        message = QCoreApplication::translate("KVB::VarSel", "UVE needs a cross-validation of at least two segments.");
        return ResultError;
    }
    const arma::uword m = Y.n_cols, q = Xn.n_cols;
    const int runs = int(segments.size());
    // b(run) = coefficients of the model without segment run, one slice per y.
    arma::cube b(runs, q, m);
    // Each run writes only its own status, message and row of b, so the workers need no lock for
    // them.
    std::vector<Result> status(size_t(runs), ResultOk);
    std::vector<QString> messages(static_cast<size_t>(runs), QString());
    std::atomic<bool> cancelled{false};
    parallelFor(runs, spec.model.threads, 1, [&](int begin, int end) {
        for (int r = begin; r < end; ++r) {
            if (spec.model.cancelled()) {
                cancelled = true;
                return;
            }
            // Sized for the rows outside the segment: the loop below must skip exactly the rows
            // that carry the segment's cvIndex value.
            arma::uvec keep(X.n_rows - segments[size_t(r)].n_elem);
            arma::uword k = 0;
            for (arma::uword i = 0; i < X.n_rows; ++i)
                if (cvIndex(i) != cvIndex(segments[size_t(r)](0)))
                    keep(k++) = i;
            ModelFit fit;
            status[size_t(r)] = fitModel(Xn.rows(keep), Y.rows(keep), spec.model, fit, messages[size_t(r)]);
            // A failed run leaves its row of b unset; uveValues returns on the status before it
            // reads b.
            if (status[size_t(r)] != ResultOk)
                continue;
            const arma::mat B = coefficients(fit.f, spec.model.components);
            for (arma::uword j = 0; j < m; ++j)
                b.slice(j).row(arma::uword(r)) = B.col(j).t();
        }
    });
    if (cancelled)
        return ResultCancelled;
    return uveValues(status, messages, b, values, message);
}

Result uveValues(const std::vector<Result>& status, const std::vector<QString>& messages, const arma::cube& b,
                 arma::mat& values, QString& message)
{
    // Searching by run number, not by finishing time, keeps the reported failure independent of
    // thread scheduling.
    for (size_t r = 0; r < status.size(); ++r)
        if (status[r] != ResultOk) {
            message = messages[r];
            return status[r];
        }
    arma::mat c(b.n_slices, b.n_cols);
    for (arma::uword j = 0; j < b.n_slices; ++j)
        c.row(j) = reliability(b.slice(j));
    values = uveSlices(c);
    return ResultOk;
}

} // namespace VarSel
} // namespace KVB
