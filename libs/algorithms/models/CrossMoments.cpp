#include "algorithms/models/CrossMoments.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/ProductPieces.h"
#include "algorithms/models/WorkerThreads.h"

namespace KVB {
namespace Models {

using CDataPretreat::CenterScaler;

namespace {

bool goesOn(const KVB_OrvaneDLL_Control_Data* control)
{
    return !control || !control->cancelledAfterPause();
}

// Whether the run goes on (a pause waited out, no cancel), as
// ProductPieces asks it; nothing to ask without a control record.
std::function<bool()> askBetweenPieces(const KVB_OrvaneDLL_Control_Data* control)
{
    if (!control)
        return {};
    return [control]() { return goesOn(control); };
}

} // namespace

// Values beyond this power of two in magnitude (or below its inverse) could
// overflow or underflow in a cross-product; such data take the row path.
constexpr double kCrossSafe = 0x1p400;

bool CrossMoments::applies(const arma::mat& X, const arma::mat& Y, const LatentModelParameters& params,
                           const std::vector<arma::uvec>& segments)
{
    if (params.kind != LatentModelKind::PLS || params.algorithm != PLS1::PLS_Kernel || segments.empty()
        || (params.center != CDataPretreat::CenterNone && params.center != CDataPretreat::CenterMean)
        || (params.scale != CDataPretreat::ScaleNone && params.scale != CDataPretreat::ScaleStandardDeviation
            && params.scale != CDataPretreat::ScalePareto))
        return false;
    // The kernel on p x p cross-products pays when there are at least as
    // many rows as variables (otherwise the wide kernel on the rows of each
    // part is cheaper); a part with fewer rows than variables simply has a
    // singular cross-product, which the kernel algorithm takes as it is.
    if (X.n_cols > X.n_rows)
        return false;
    // The data are finite: their largest magnitude, a block of columns at
    // a time, the cancel flag seen between the blocks (a cancelled run is
    // told it does not apply, and stops at its next look).
    const std::function<bool()> carryOn = askBetweenPieces(params.control);
    for (const arma::mat* M : {&X, &Y}) {
        double big = 0.0;
        if (!ModelStats::largestMagnitude(*M, carryOn, big) || !(big < kCrossSafe && big > 1.0 / kCrossSafe))
            return false;
    }
    return true;
}

// Each part's own sums are kept (and the whole set's summed from them) when
// they take at most this many values together (parts x p^2) and one part's
// cross-product at most 1e9 multiply-adds (made in pieces, the cancel flag
// checked between them); otherwise the whole set's come from X~ and every
// part recomputes its own.
constexpr double kKeptPartValues = 4e6;

bool CrossMoments::build(const arma::mat& X, const arma::mat& Y, const std::vector<arma::uvec>& partRows,
                         const KVB_OrvaneDLL_Control_Data* control, int threads)
{
    const arma::uword n = X.n_rows, p = X.n_cols, m = Y.n_cols;
    segments = partRows;
    const size_t F = segments.size();
    // The column means and the largest |value| of every column within each
    // part, in one pass over the data, columns shared among the threads
    // (gathering each part's rows first took seconds on a large set, with
    // no cancel seen meanwhile).
    cx0.set_size(p);
    cy0.set_size(m);
    foldMaxX.zeros(F, p);
    foldMaxY.zeros(F, m);
    constexpr arma::uword chunk = 16;
    const size_t xTasks = (p + chunk - 1) / chunk, yTasks = (m + chunk - 1) / chunk;
    const bool scanned = WorkerThreads::runTasks(xTasks + yTasks, threads, [&](size_t task, int) {
        if (!goesOn(control))
            return false;
        const bool isX = task < xTasks;
        const arma::mat& M = isX ? X : Y;
        arma::rowvec& mean = isX ? cx0 : cy0;
        arma::mat& maxima = isX ? foldMaxX : foldMaxY;
        const arma::uword j0 = (isX ? task : task - xTasks) * chunk, j1 = std::min(M.n_cols, j0 + chunk);
        for (arma::uword j = j0; j < j1; ++j) {
            const double* v = M.colptr(j);
            mean[j] = arma::mean(arma::vec(const_cast<double*>(v), n, false, true));
            for (size_t k = 0; k < F; ++k) {
                double big = 0.0;
                for (const arma::uword i : segments[k])
                    big = std::max(big, std::abs(v[i]));
                maxima(k, j) = big;
            }
        }
        return true;
    });
    if (!scanned)
        return false;
    all.n = double(n);

    arma::uword largest = 0;
    for (const auto& s : segments)
        largest = std::max(largest, s.n_elem);
    const bool keep = double(F) * double(p) * double(p) <= kKeptPartValues
                      && double(largest) * double(p) * double(p) <= 1e9;
    if (keep) {
        // Each part's rows, shifted by c0, in a buffer of its thread (used
        // again for the next part), then their cross-products and sums;
        // the whole set's are the sums over the parts.
        // All memory is taken here, on the calling thread: memory that the
        // task threads take comes from pools of their own, which are given
        // back to the system (and faulted in again) far more eagerly.
        parts.assign(F, Sums());
        for (Sums& part : parts) {
            part.G.set_size(p, p);
            part.GXY.set_size(p, m);
            part.GYY.set_size(m, m);
            part.sx.set_size(p);
            part.sy.set_size(m);
        }
        const int workers = int(std::max<size_t>(1, std::min<size_t>(size_t(std::max(1, threads)), F)));
        std::vector<std::vector<double>> buffers(static_cast<size_t>(workers), std::vector<double>(largest * (p + m)));
        const std::function<bool()> pieces = askBetweenPieces(control);
        const bool done = WorkerThreads::runTasks(F, threads, [&](size_t k, int worker) {
            if (!goesOn(control))
                return false;
            const arma::uvec& rows = segments[k];
            const arma::uword nk = rows.n_elem;
            std::vector<double>& buffer = buffers[size_t(worker)];
            arma::mat B(buffer.data(), nk, p, false, true), C(buffer.data() + nk * p, nk, m, false, true);
            const auto shift = [&](const arma::mat& M, const arma::rowvec& c0, arma::mat& out) {
                for (arma::uword j = 0; j < M.n_cols; ++j) {
                    const double* v = M.colptr(j);
                    double* o = out.colptr(j);
                    const double c = c0[j];
                    for (arma::uword i = 0; i < nk; ++i)
                        o[i] = v[rows[i]] - c;
                }
            };
            shift(X, cx0, B);
            shift(Y, cy0, C);
            Sums& part = parts[k];
            if (!ProductPieces::crossProduct(B, part.G, pieces))
                return false;
            part.GXY = B.t() * C;
            part.GYY = C.t() * C;
            part.sx = arma::sum(B, 0);
            part.sy = arma::sum(C, 0);
            part.n = double(nk);
            return true;
        });
        if (!done)
            return false;
        all.G = parts[0].G;
        all.GXY = parts[0].GXY;
        all.GYY = parts[0].GYY;
        all.sx = parts[0].sx;
        all.sy = parts[0].sy;
        for (size_t k = 1; k < F; ++k) {
            all.G += parts[k].G;
            all.GXY += parts[k].GXY;
            all.GYY += parts[k].GYY;
            all.sx += parts[k].sx;
            all.sy += parts[k].sy;
        }
        return goesOn(control);
    }

    // X~ column by column, so that a cancel is seen while it is being made.
    Xs.set_size(n, p);
    for (arma::uword j = 0; j < p; ++j) {
        if ((j & 15) == 0 && !goesOn(control))
            return false;
        const double* x = X.colptr(j);
        double* xs = Xs.colptr(j);
        const double c = cx0[j];
        for (arma::uword i = 0; i < n; ++i)
            xs[i] = x[i] - c;
    }
    Ys = Y.each_row() - cy0;
    if (!gram(Xs, control, all.G))
        return false;
    // X~'Y~ and the column sums a block at a time as well (each column's
    // values as the whole matrix's).
    const std::function<bool()> pieces = askBetweenPieces(control);
    if (!ProductPieces::transposedProduct(Xs, Ys, all.GXY, pieces, ProductPieces::Threads::OneBlasThread))
        return false;
    all.GYY = Ys.t() * Ys;
    all.sx.set_size(p);
    const arma::uword cols = ModelStats::columnsPerBlock(n);
    for (arma::uword j0 = 0; j0 < p; j0 += cols) {
        if (!goesOn(control))
            return false;
        const arma::uword j1 = std::min(p, j0 + cols) - 1;
        all.sx.cols(j0, j1) = arma::sum(Xs.cols(j0, j1), 0);
    }
    all.sy = arma::sum(Ys, 0);
    return goesOn(control);
}

Result CrossMoments::preprocessed(const Training& s, const arma::rowvec& firstX, const arma::rowvec& firstY,
                                  const arma::rowvec& maxX, const arma::rowvec& maxY,
                                  const LatentModelParameters& params, CenterScaler& xs, CenterScaler& ys,
                                  arma::mat& XtX, arma::mat& XtY, arma::mat& YtY) const
{
    const bool mean = params.center == CDataPretreat::CenterMean;
    const arma::rowvec mx = s.sx / s.n, my = s.sy / s.n;   // training means relative to c0
    const double dof = std::max(s.n - 1.0, 1.0);
    // Spread (n - 1) from the diagonal of the mean-centred cross-product.
    auto spread = [&](const arma::mat& G, const arma::mat* GF, const arma::rowvec& sum) {
        arma::rowvec sd(G.n_cols);
        for (arma::uword j = 0; j < G.n_cols; ++j) {
            const double v = (GF ? G(j, j) - (*GF)(j, j) : G(j, j)) - sum[j] * (sum[j] / s.n);
            sd[j] = s.n > 1 ? std::sqrt(std::max(v, 0.0) / dof) : 0.0;
        }
        return sd;
    };
    if (xs.fitFromMoments(cx0 + mx, spread(all.G, s.GX, s.sx), firstX, maxX, params.center, params.scale,
                          params.xWeights) != ResultOk
        || ys.fitFromMoments(cy0 + my, spread(all.GYY, s.GYY, s.sy), firstY, maxY, params.center,
                             params.scale, params.yWeights) != ResultOk)
        return ResultError;
    // d = centre - c0: the training mean s/n itself, or -c0 without centring.
    const arma::rowvec dx = mean ? mx : arma::rowvec(-cx0), dy = mean ? my : arma::rowvec(-cy0);
    const std::function<bool()> carryOn = askBetweenPieces(params.control);
    XtX = assemble(all.G, s.GX, s.sx, s.sx, dx, dx, s.n, xs.factor(), xs.factor(), carryOn);
    if (!goesOn(params.control))
        return ResultCancelled;
    XtY = assemble(all.GXY, s.GXY, s.sx, s.sy, dx, dy, s.n, xs.factor(), ys.factor(), carryOn);
    YtY = assemble(all.GYY, s.GYY, s.sy, s.sy, dy, dy, s.n, ys.factor(), ys.factor(), carryOn);
    return goesOn(params.control) ? ResultOk : ResultCancelled;
}

arma::mat CrossMoments::assemble(const arma::mat& G, const arma::mat* GF, const arma::rowvec& sa, const arma::rowvec& sb,
                        const arma::rowvec& da, const arma::rowvec& db, double n, const arma::rowvec& fa,
                        const arma::rowvec& fb, const std::function<bool()>& carryOn)
{
    const arma::uword p = G.n_rows, q = G.n_cols;
    arma::mat M(p, q);
    const arma::uword block = ModelStats::columnsPerBlock(p);
    for (arma::uword j = 0; j < q; ++j) {
        if (j > 0 && j % block == 0 && carryOn && !carryOn())
            return M;
        const double* g = G.colptr(j);
        const double* gf = GF ? GF->colptr(j) : nullptr;
        double* out = M.colptr(j);
        const double sbj = sb[j], dbj = db[j], fbj = fb[j];
        for (arma::uword i = 0; i < p; ++i) {
            const double base = gf ? g[i] - gf[i] : g[i];
            out[i] = (fa[i] * fbj) * (base - (sa[i] * dbj + da[i] * sbj) + n * (da[i] * dbj));
        }
    }
    return M;
}

bool CrossMoments::gram(const arma::mat& A, const KVB_OrvaneDLL_Control_Data* control, arma::mat& G)
{
    const arma::uword n = A.n_rows, p = A.n_cols;
    const arma::uword rows = std::max<arma::uword>(64, arma::uword(1e9 / std::max(1.0, double(p) * double(p))));
    // Each block's product itself a block of columns at a time.
    const std::function<bool()> pieces = askBetweenPieces(control);
    if (rows >= n) {
        if (!ProductPieces::crossProduct(A, G, pieces))
            return false;
        return goesOn(control);
    }
    G.zeros(p, p);
    arma::mat BtB;
    for (arma::uword r0 = 0; r0 < n; r0 += rows) {
        if (!goesOn(control))
            return false;
        const arma::mat B = A.rows(r0, std::min(n, r0 + rows) - 1);
        if (!ProductPieces::crossProduct(B, BtB, pieces))
            return false;
        G += BtB;
    }
    return goesOn(control);
}

} // namespace Models
} // namespace KVB
