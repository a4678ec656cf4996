/*
 * Gives the variable searches their random numbers, input checks and PLS fits on column subsets.
 * Every fit runs through PlsSubsetFitter::fit, which centres and scales the chosen rows and
 * columns, extracts components and leaves the weights R in the FitBuffers and the loadings q in
 * its Fit. Predictions and coefficients are then products of R and q, and rmse puts the
 * predictions of all segments into one matrix before taking errors. The buffers hold one fit at a
 * time: results must be read from them before the next fit, and two threads must not share them.
 */
#include "algorithms/varsel/search/SearchCommon.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/FactorAlgorithms.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/LatentFactors.h"

namespace KVB {
namespace VarSelSearch {

namespace {

// splitmix64 (Steele, Lea & Flood 2014): spreads seed and stream over the
// twister's seed so that neighbouring streams are unrelated.
std::uint64_t mix(std::uint64_t z)
{
    // The arithmetic relies on unsigned wrap-around modulo 2^64; a signed type would make the
    // overflow undefined.
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

// Seed and stream are mixed separately before they are joined. Without the constant added to the
// stream, equal seed and stream would cancel in the exclusive or and give one start for all such
// pairs, and swapping the two would change nothing.
Rng::Rng(std::uint64_t seed, std::uint64_t stream) : m_gen(mix(mix(seed) ^ mix(stream + 0x632be59bd9b4e019ULL))) {}

double Rng::uniform()
{
    // The top 53 bits fill a double's mantissa exactly, so the product is exact and its largest
    // value is 1 - 2^-53; 1.0 is never returned.
    return double(m_gen() >> 11) * 0x1.0p-53;
}

arma::uword Rng::below(arma::uword k)
{
    // Rejection keeps every value equally likely.
    const std::uint64_t bound = std::uint64_t(k);
    // limit is a multiple of bound, so each remainder owns the same number of accepted draws. With
    // bound 10 the maximum 18446744073709551615 leaves remainder 5, limit ends in 610, and the six
    // draws from there up are repeated. bound must not be zero, as it divides here.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t v;
    do
        v = m_gen();
    while (v >= limit);
    return arma::uword(v % bound);
}

double Rng::normal()
{
    // Each accepted point gives two normals. The second is kept for the next call, which then
    // takes nothing from the twister; the order of calls is therefore part of what a seed
    // reproduces.
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
    // Draws points in the square [-1, 1) x [-1, 1) until one falls inside the unit circle. s == 0
    // is refused as well, since the logarithm and the division below would fail on it.
    double u, v, s;
    do {
        u = 2.0 * uniform() - 1.0;
        v = 2.0 * uniform() - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    const double f = std::sqrt(-2.0 * std::log(s) / s);
    m_spare = v * f;
    m_hasSpare = true;
    return u * f;
}

arma::uvec Rng::distinct(arma::uword p, arma::uword k)
{
    // Asking for more than p indices gives all p of them in random order.
    k = std::min(k, p);
    // For p == 0 the range would still hold the single index 0, so the empty case returns before
    // the pool is used.
    arma::uvec pool = arma::regspace<arma::uvec>(0, p == 0 ? 0 : p - 1);
    if (p == 0)
        return arma::uvec();
    // Step i swaps a random entry of the undrawn tail [i, p) into place i, so places before i are
    // final and no index comes twice. With p = 5 the first step picks among 5 entries, the second
    // among the remaining 4.
    for (arma::uword i = 0; i < k; ++i)
        std::swap(pool[i], pool[i + below(p - i)]);
    return pool.head(k);
}

bool cancelled(const KVB_OrvaneDLL_Control_Data& control)
{
    return control.cancelledAfterPause();
}

void ProgressReporter::step(const QString& text)
{
    if (!m_run.progress)
        return;
    // The lock covers both the count and the callback, so reports arrive one at a time with
    // currentStep rising by one. The mutex is not recursive: a callback that calls step on the
    // same reporter would deadlock.
    std::lock_guard<std::mutex> g(m_lock);
    KVB_OrvaneDLL_CallBackFun_Data d;
    d.totalSteps = m_total;
    d.currentStep = ++m_done;
    // False for the first report only, so that it does not overwrite a line written before the
    // search.
    d.overwriteLastLine = m_done > 1;
    d.message = text.toStdString();
    // d lives on this stack frame; the pointer is valid only during the call.
    m_run.progress(&d, m_run.progressContext);
}

int usableComponents(int maxComponents, arma::uword variables, arma::uword rows, CDataPretreat::CenterMethod center)
{
    // Centred rows sum to zero, so their rank is at most rows - 1. With 8 centred rows, 50
    // variables and a maximum of 10 this gives 7 components. The subtraction is signed because
    // zero rows would wrap around in an unsigned type; the result is then cut to 0.
    const qint64 byRows = qint64(rows) - (center == CDataPretreat::CenterNone ? 0 : 1);
    return int(std::max<qint64>(0, std::min<qint64>({qint64(maxComponents), qint64(variables), byRows})));
}

Result segmentsOf(const arma::Col<unsigned int>& cvIndex, arma::uword nSamples, std::vector<arma::uvec>& segments,
                  arma::uword& smallestCalibration, QString& message)
{
    if (cvIndex.n_elem != nSamples) {
        message = QCoreApplication::translate("KVB::VarSelSearch",
                                              "The cross-validation gives %1 segment numbers for %2 samples.")
                      .arg(cvIndex.n_elem)
                      .arg(nSamples);
        return ResultError;
    }
    segments = Gfun::cvSegments(cvIndex);
    if (segments.size() < 2) {
        message = QCoreApplication::translate("KVB::VarSelSearch", "The cross-validation needs at least two segments.");
        return ResultError;
    }
    arma::uword largest = 0;
    for (const arma::uvec& s : segments)
        largest = std::max(largest, arma::uword(s.n_elem));
    // The largest segment leaves the fewest rows to fit on: 10 samples in segments of 4, 3 and 3
    // give 6. Set only on success, whereas segments may already be filled when the check on their
    // number fails.
    smallestCalibration = nSamples - largest;
    return ResultOk;
}

Result checkXy(const arma::mat& X, const arma::vec& y, QString& message)
{
    if (X.is_empty() || X.n_rows != y.n_elem) {
        message = QCoreApplication::translate(
                      "KVB::VarSelSearch",
                      "The data hold %1 samples of X and %2 values of y; they must match and not be empty.")
                      .arg(X.n_rows)
                      .arg(y.n_elem);
        return ResultError;
    }
    if (!X.is_finite() || !y.is_finite()) {
        message = QCoreApplication::translate(
            "KVB::VarSelSearch", "The data hold values that are not finite; only finite values can be processed.");
        return ResultError;
    }
    return ResultOk;
}

namespace {

// out = X(rows, cols), all rows when rows is null; out keeps its memory
// when it is large enough.
void gather(const arma::mat& X, const arma::uvec* rows, const arma::uvec& cols, arma::mat& out)
{
    const arma::uword k = rows ? rows->n_elem : X.n_rows;
    // set_size leaves the entries undefined, which is fine as each column is written in full
    // below. out must not be X itself.
    out.set_size(k, cols.n_elem);
    for (arma::uword j = 0; j < cols.n_elem; ++j) {
        const double* src = X.colptr(cols[j]);
        double* dst = out.colptr(j);
        if (!rows) {
            std::copy(src, src + k, dst);
            continue;
        }
        const arma::uword* at = rows->memptr();
        for (arma::uword i = 0; i < k; ++i)
            dst[i] = src[at[i]];
    }
}

// NIPALS PLS of one y on X (centred and scaled, entries of moderate
// magnitude): the algorithm of Factors::fitPls for one response, on the
// buffers' blocks. y is deflated in place. Writes the score weights R and the
// loadings q of the components it can make (at most A) and returns their
// count: it stops at the first component whose cross-product or score
// vanishes against the data.
int nipalsOneY(const arma::mat& X, arma::vec& y, double xNorm, int A, FitBuffers& b, arma::vec& q)
{
    constexpr double kVanishing = 1e-12;   // as in the factor algorithms
    const arma::uword n = X.n_rows, p = X.n_cols;
    arma::mat& T = b.T.matrix(n, arma::uword(A));
    arma::mat& P = b.P.matrix(p, arma::uword(A));
    arma::mat& R = b.R.matrix(p, arma::uword(A));
    q.set_size(arma::uword(A));
    arma::vec& S = b.S;   // X_a'y_a, deflated below
    arma::vec& w = b.w;
    arma::vec& t = b.t;
    arma::vec& pa = b.loading;
    // X is never deflated. Only y and this cross-product are, and the effect of the earlier
    // components on X is put back through T and P where it is needed.
    S = X.t() * y;
    // |X'y| cannot exceed |X| |y|, so this product is the natural size to judge the cross-product
    // against, whatever the units of the data.
    const double sNorm0 = xNorm * arma::norm(y);
    for (int a = 0; a < A; ++a) {
        const double sNorm = arma::norm(S);
        // Written as a negated comparison so that a NaN also stops the loop, as does a zero y,
        // where both sides are 0.
        if (!(sNorm > kVanishing * sNorm0))
            return a;
        w = S / sNorm;
        // The earlier components' columns, read where they are.
        const arma::uword k = arma::uword(a);
        // Views on the first k columns, which lie together in column-major storage; nothing is
        // copied. For k = 0 they have no columns and are not used.
        const arma::mat Tk(T.memptr(), n, k, false, true), Pk(P.memptr(), p, k, false, true);
        const arma::mat Rk(R.memptr(), p, k, false, true);
        // t = X_a w with X_a = X - T P'
        t = X * w;
        arma::vec pw;
        if (a > 0) {
            pw = Pk.t() * w;
            t -= Tk * pw;
        }
        const double tt = arma::dot(t, t);
        if (!(std::sqrt(tt) > kVanishing * xNorm))
            return a;
        // X_a't = X't - P (T't), again without forming X_a.
        pa = X.t() * t;
        if (a > 0)
            pa -= Pk * (Tk.t() * t);
        pa /= tt;
        const double qa = arma::dot(y, t) / tt;
        y -= qa * t;
        // X_a't = tt pa and y't = tt qa, so the cross-product of the deflated X and y is S - tt qa
        // pa. This saves a full product with X per component.
        S -= (tt * qa) * pa;
        T.col(k) = t;
        P.col(k) = pa;
        R.col(k) = w;
        // Corrects w for the earlier loadings so that t = X r holds for the X passed in, not the
        // deflated one. Scores of new rows then need a single product with R.
        if (a > 0)
            R.col(k) -= Rk * pw;
        q[k] = qa;
    }
    return A;
}

} // namespace

namespace {

// The loop of gatherCentredColumn, with or without the largest magnitude.
template <bool Largest>
double centreColumn(double* dst, arma::uword n, bool centred, double& sumSquares, double* largest)
{
    const double c = centred ? arma::mean(arma::vec(dst, n, false, true)) : 0.0;
    double s0 = 0, s1 = 0, m0 = 0, m1 = 0;
    arma::uword i = 0;
    for (; i + 2 <= n; i += 2) {
        const double d0 = dst[i] - c, d1 = dst[i + 1] - c;
        dst[i] = d0;
        dst[i + 1] = d1;
        s0 += d0 * d0;
        s1 += d1 * d1;
        if (Largest) {
            m0 = std::max(m0, std::abs(d0));
            m1 = std::max(m1, std::abs(d1));
        }
    }
    // The pair loop stops at an even index, so an odd last row goes to the first accumulator like
    // the other even rows: for n = 5, rows 0, 2, 4 go to s0 and rows 1, 3 to s1.
    for (; i < n; ++i) {
        const double d = dst[i] - c;
        dst[i] = d;
        s0 += d * d;
        if (Largest)
            m0 = std::max(m0, std::abs(d));
    }
    sumSquares += s0 + s1;
    // std::max keeps its first argument when a comparison with NaN fails, so a NaN already in
    // *largest from an earlier column stays there.
    if (Largest) {
        // NaN never compares greater: keep it visible.
        const double m = std::max(m0, m1);
        *largest = std::isnan(c) || std::isnan(m) ? std::nan("") : std::max(*largest, m);
    }
    return c;
}

} // namespace

double gatherCentredColumn(const double* src, const arma::uword* rows, arma::uword n, bool centred, double* dst,
                           double& sumSquares, double* largest)
{
    if (rows) {
        for (arma::uword i = 0; i < n; ++i)
            dst[i] = src[rows[i]];
    } else {
        std::copy(src, src + n, dst);
    }
    // The choice is made once per column, which keeps the test out of the loop. sumSquares and
    // *largest accumulate over calls, so the caller must set them before the first column.
    return largest ? centreColumn<true>(dst, n, centred, sumSquares, largest)
                   : centreColumn<false>(dst, n, centred, sumSquares, nullptr);
}

bool PlsSubsetFitter::centreByMeans(const arma::uvec& cols, const arma::uvec* rows, FitBuffers& buffers,
                                    double& sumSquares) const
{
    using namespace CDataPretreat;
    // Returns before any buffer is touched; fit then takes the general path through CenterScaler.
    if (m_settings.scale != ScaleNone || (m_settings.center != CenterMean && m_settings.center != CenterNone))
        return false;
    // One pass per column while it is in cache: gathered, its mean taken
    // and subtracted (as CenterScaler does), its squares summed.
    const arma::uword k = rows ? rows->n_elem : m_X.n_rows;
    // fit goes on reading its own reference to this block, so the centred columns must be written
    // to that same memory.
    arma::mat& Xp = buffers.calibration.last();
    Xp.set_size(k, cols.n_elem);
    buffers.center.set_size(cols.n_elem);
    // Unit factors let predictions and coefficients use the same formulas with and without
    // scaling.
    buffers.factor.ones(cols.n_elem);
    const bool centred = m_settings.center == CenterMean;
    double ss = 0;
    for (arma::uword j = 0; j < cols.n_elem; ++j)
        buffers.center[j] = gatherCentredColumn(m_X.colptr(cols[j]), rows ? rows->memptr() : nullptr, k, centred,
                                                Xp.colptr(j), ss);
    sumSquares = ss;
    return true;
}

Result PlsSubsetFitter::fit(const arma::uvec& cols, const arma::uvec* rows, int components, FitBuffers& buffers,
                            Fit& out, QString& message) const
{
    using namespace CDataPretreat;
    out = Fit();
    arma::mat& Xp = buffers.calibration.matrix(rows ? rows->n_elem : m_X.n_rows, cols.n_elem);
    // A copy, because y is centred and scaled in place and m_y belongs to the caller.
    arma::mat Yp = rows ? arma::mat(m_y.elem(*rows)) : arma::mat(m_y);
    CenterScaler cy;
    if (cy.fit(Yp, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk)
        return ResultError;
    cy.apply(Yp, Yp);
    out.yCenter = cy.center()[0];
    out.yFactor = cy.factor()[0];
    // X's sum of squares, when the centring gives it: a finite sum also
    // tells that every entry is finite and of moderate size.
    double sumSquares = 0;
    // centreByMeans must run first, as it sets the sum that isfinite tests. When the sum is not
    // finite the block is already altered, so the general path gathers it afresh from m_X.
    const bool lean = centreByMeans(cols, rows, buffers, sumSquares) && std::isfinite(sumSquares);
    if (!lean) {
        gather(m_X, rows, cols, Xp);
        CenterScaler cx;
        if (cx.fit(Xp, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk)
            return ResultError;
        cx.apply(Xp, Xp);
        buffers.center = cx.center();
        buffers.factor = cx.factor();
    }
    if (Xp.is_empty()) {
        message = QCoreApplication::translate("KVB::VarSelSearch", "No data (%1 x %2).").arg(Xp.n_rows).arg(Xp.n_cols);
        return ResultError;
    }
    // Negative requests become 0, and no more components are asked for than the smaller side of
    // the block: 10 on 6 rows and 50 columns becomes 6.
    components = int(std::min<arma::uword>(arma::uword(std::max(components, 0)), std::min(Xp.n_rows, Xp.n_cols)));
    const PLS1::PLS_Algorithm algorithm =
        m_settings.algorithm == PLS1::PLS_OPLS || m_settings.algorithm < 0 || m_settings.algorithm > PLS1::PLS_OPLS
            ? PLS1::PLS_NIPALS
            : PLS1::PLS_Algorithm(m_settings.algorithm);
    if (algorithm != PLS1::PLS_NIPALS) {
        LatentFactors f;
        // These algorithms fail as a whole when a component cannot be made, so the fit is repeated
        // from the start with one fewer until it succeeds or none is left.
        int made = components;
        while (made >= 1 && Factors::fitPls(Xp, Yp, made, algorithm, f, message) != ResultOk)
            --made;
        if (made < 1)
            return ResultError;
        // Both paths leave R in the buffers, where fitPredict and coefficients look for it.
        buffers.R.matrix(f.R.n_rows, f.R.n_cols) = f.R;
        out.q = f.Q.row(0).t();
        out.made = made;
        return ResultOk;
    }
    // Entries far from 1 would overflow or underflow in the cross-products:
    // such data are fitted divided by a power of two near their magnitude
    // (exact), and q is scaled back (R does not change).
    const double sx = ModelStats::rangeScale(Xp), sy = ModelStats::rangeScale(Yp);
    arma::mat scaled;
    if (sx != 1.0)
        scaled = Xp / sx;
    const arma::mat& Xs = sx != 1.0 ? scaled : Xp;
    // The sum from the centring holds only for the undivided block; otherwise it is taken again
    // from the matrix that is really fitted.
    if (!lean || sx != 1.0)
        sumSquares = arma::accu(arma::square(Xs));
    // nipalsOneY deflates its y, so it works on this copy.
    buffers.y = sy != 1.0 ? arma::vec(Yp.col(0) / sy) : arma::vec(Yp.col(0));
    out.made = components >= 1 ? nipalsOneY(Xs, buffers.y, std::sqrt(sumSquares), components, buffers, out.q) : 0;
    if (out.made < 1) {
        message = QCoreApplication::translate("KVB::VarSelSearch", "The data hold no direction for a component.");
        return ResultError;
    }
    // After an early stop the entries beyond made were never written.
    out.q = out.q.head(arma::uword(out.made));
    // Scores of the divided X are smaller by sx and the divided y by sy, so q in the units of Yp
    // is q sy / sx: with sx = 4 and sy = 2 it is halved.
    if (sx != 1.0 || sy != 1.0)
        out.q *= sy / sx;
    return ResultOk;
}

Result PlsSubsetFitter::fitPredict(const arma::uvec& cols, const arma::uvec& rows, const arma::uvec& predictRows,
                                   int components, arma::mat& yhat, QString& message, FitBuffers* buffers) const
{
    FitBuffers own;
    FitBuffers& b = buffers ? *buffers : own;
    Fit f;
    if (fit(cols, &rows, components, b, f, message) != ResultOk)
        return ResultError;
    arma::mat& Xv = b.prediction.matrix(predictRows.n_elem, cols.n_elem);
    gather(m_X, &predictRows, cols, Xv);
    // The centre and factors come from the calibration rows, so the predicted rows have no
    // influence on the model that predicts them.
    Xv.each_row() -= b.center;
    Xv.each_row() %= b.factor;
    const arma::mat R(b.R.last().memptr(), b.R.last().n_rows, arma::uword(f.made), false, true);
    const arma::mat T = Xv * R;
    yhat.set_size(predictRows.n_elem, arma::uword(components));
    arma::vec acc(predictRows.n_elem, arma::fill::zeros);
    // acc grows by one component per column. With 5 components asked for and 3 made, columns 3 and
    // 4 repeat column 2, so the caller gets the width it expects.
    for (int a = 0; a < components; ++a) {
        if (a < f.made)
            acc += T.col(arma::uword(a)) * f.q[arma::uword(a)];
        yhat.col(arma::uword(a)) = acc / f.yFactor + f.yCenter;
    }
    return ResultOk;
}

Result PlsSubsetFitter::coefficients(const arma::uvec& cols, const arma::uvec& rows, int components, arma::vec& b,
                                     QString& message, arma::vec* bPre, arma::mat* Xpre, FitBuffers* buffers) const
{
    FitBuffers own;
    FitBuffers& buf = buffers ? *buffers : own;
    Fit f;
    // An empty row list is passed on as null, which fit takes as all rows.
    if (fit(cols, rows.is_empty() ? nullptr : &rows, components, buf, f, message) != ResultOk)
        return ResultError;
    const arma::mat R(buf.R.last().memptr(), buf.R.last().n_rows, arma::uword(f.made), false, true);
    const arma::vec bp = R * f.q;
    // b in X units: y = (x - c) f_x b_p / f_y + c_y.
    b = bp % buf.factor.t() / f.yFactor;
    if (bPre)
        *bPre = bp;
    // Copied out because the next fit with these buffers overwrites the block.
    if (Xpre)
        *Xpre = buf.calibration.last();
    return ResultOk;
}

Result PlsSubsetFitter::rmse(const arma::uvec& cols, const std::vector<arma::uvec>& segments, int components,
                             arma::vec& out, QString& message) const
{
    const arma::uword n = m_X.n_rows;
    // Each segment fills only its own rows, so the segments together must hold every row; one left
    // out would enter the error without a prediction.
    arma::mat yhat(n, arma::uword(components));
    if (segments.empty()) {
        const arma::uvec all = arma::regspace<arma::uvec>(0, n - 1);
        if (fitPredict(cols, all, all, components, yhat, message) != ResultOk)
            return ResultError;
    } else {
        for (size_t s = 0; s < segments.size(); ++s)
            if (segmentPredictions(cols, segments, s, components, yhat, message) != ResultOk)
                return ResultError;
    }
    out = rmseOf(std::move(yhat));
    return ResultOk;
}

Result PlsSubsetFitter::segmentPredictions(const arma::uvec& cols, const std::vector<arma::uvec>& segments, size_t s,
                                           int components, arma::mat& yhat, QString& message,
                                           FitBuffers* buffers) const
{
    const arma::uvec& out = segments[s];
    // Rows outside the segment form the calibration set, in ascending order: of 5 rows with
    // segment {1, 3}, rows 0, 2 and 4 are fitted.
    arma::uvec mask(m_X.n_rows, arma::fill::ones);
    mask.elem(out).zeros();
    arma::mat part;
    if (fitPredict(cols, arma::find(mask), out, components, part, message, buffers) != ResultOk)
        return ResultError;
    // Concurrent calls write different elements of yhat as long as the segments do not overlap and
    // yhat is not resized meanwhile.
    yhat.rows(out) = part;
    return ResultOk;
}

arma::vec PlsSubsetFitter::rmseOf(arma::mat yhat) const
{
    // yhat is taken by value, so the residuals replace the copy and not the caller's predictions.
    yhat.each_col() -= m_y;
    // Of the residuals divided by a power of two near their size, scaled back,
    // so that a y of any magnitude gives its RMSE.
    const double k = ModelStats::powerOfTwoScale(yhat);
    return arma::sqrt(arma::mean(arma::square(yhat / k), 0)).t() * k;
}

} // namespace VarSelSearch
} // namespace KVB
