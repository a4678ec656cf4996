#include "algorithms/varsel/search/SearchCommon.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/FactorAlgorithms.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace VarSelSearch {

namespace {

// splitmix64 (Steele, Lea & Flood 2014): spreads seed and stream over the
// twister's seed so that neighbouring streams are unrelated.
std::uint64_t mix(std::uint64_t z)
{
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

} // namespace

Rng::Rng(std::uint64_t seed, std::uint64_t stream) : m_gen(mix(mix(seed) ^ mix(stream + 0x632be59bd9b4e019ULL))) {}

double Rng::uniform()
{
    return double(m_gen() >> 11) * 0x1.0p-53;
}

arma::uword Rng::below(arma::uword k)
{
    // Rejection keeps every value equally likely.
    const std::uint64_t bound = std::uint64_t(k);
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t v;
    do
        v = m_gen();
    while (v >= limit);
    return arma::uword(v % bound);
}

double Rng::normal()
{
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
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
    k = std::min(k, p);
    arma::uvec pool = arma::regspace<arma::uvec>(0, p == 0 ? 0 : p - 1);
    if (p == 0)
        return arma::uvec();
    for (arma::uword i = 0; i < k; ++i)
        std::swap(pool[i], pool[i + below(p - i)]);
    return pool.head(k);
}

bool cancelled(const KVB_OrvaneDLL_Control_Data& control)
{
    while (control.isPaused() && !control.isCancelled())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return control.isCancelled();
}

void ProgressReporter::step(const QString& text)
{
    if (!m_run.progress)
        return;
    std::lock_guard<std::mutex> g(m_lock);
    KVB_OrvaneDLL_CallBackFun_Data d;
    d.totalSteps = m_total;
    d.currentStep = ++m_done;
    d.overwriteLastLine = m_done > 1;
    d.message = text.toStdString();
    m_run.progress(&d, m_run.progressContext);
}

int usableComponents(int maxComponents, arma::uword variables, arma::uword rows, CDataPretreat::CenterMethod center)
{
    const qint64 byRows = qint64(rows) - (center == CDataPretreat::CenterNone ? 0 : 1);
    return int(std::max<qint64>(0, std::min<qint64>({qint64(maxComponents), qint64(variables), byRows})));
}

Result segmentsOf(const arma::Col<unsigned int>& cvIndex, arma::uword nSamples, std::vector<arma::uvec>& segments,
                  arma::uword& smallestCalibration, QString& message)
{
    if (cvIndex.n_elem != nSamples) {
        message = QStringLiteral("The cross-validation gives %1 segment numbers for %2 samples.")
                      .arg(cvIndex.n_elem)
                      .arg(nSamples);
        return ResultError;
    }
    segments = Gfun::cvSegments(cvIndex);
    if (segments.size() < 2) {
        message = QStringLiteral("The cross-validation needs at least two segments.");
        return ResultError;
    }
    arma::uword largest = 0;
    for (const arma::uvec& s : segments)
        largest = std::max(largest, arma::uword(s.n_elem));
    smallestCalibration = nSamples - largest;
    return ResultOk;
}

Result checkXy(const arma::mat& X, const arma::vec& y, QString& message)
{
    if (X.is_empty() || X.n_rows != y.n_elem) {
        message = QStringLiteral("The data hold %1 samples of X and %2 values of y; they must match and not be empty.")
                      .arg(X.n_rows)
                      .arg(y.n_elem);
        return ResultError;
    }
    if (!X.is_finite() || !y.is_finite()) {
        message = QStringLiteral("The data hold values that are not finite; only finite values can be processed.");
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

} // namespace

Result PlsSubsetFitter::fitPredict(const arma::uvec& cols, const arma::uvec& rows, const arma::uvec& predictRows,
                                   int components, arma::mat& yhat, QString& message, FitBuffers* buffers) const
{
    using namespace CDataPretreat;
    // Centred and scaled in place: one copy of the calibration block.
    arma::mat ownCalibration, ownPrediction;
    arma::mat& Xp = buffers ? buffers->calibration : ownCalibration;
    arma::mat& Xv = buffers ? buffers->prediction : ownPrediction;
    gather(m_X, &rows, cols, Xp);
    arma::mat Yp = m_y.elem(rows);
    CenterScaler cx, cy;
    if (cx.fit(Xp, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk
        || cy.fit(Yp, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk)
        return ResultError;
    cx.apply(Xp, Xp);
    cy.apply(Yp, Yp);
    const PLS1::PLS_Algorithm algorithm =
        m_settings.algorithm == PLS1::PLS_OPLS || m_settings.algorithm < 0 || m_settings.algorithm > PLS1::PLS_OPLS
            ? PLS1::PLS_NIPALS
            : PLS1::PLS_Algorithm(m_settings.algorithm);
    LatentFactors f;
    int made = components;
    while (made >= 1 && Factors::fitPls(Xp, Yp, made, algorithm, f, message) != ResultOk)
        --made;
    if (made < 1)
        return ResultError;
    gather(m_X, &predictRows, cols, Xv);
    cx.apply(Xv, Xv);
    const arma::mat T = Xv * f.R;
    yhat.set_size(predictRows.n_elem, arma::uword(components));
    arma::vec acc(predictRows.n_elem, arma::fill::zeros);
    const double fy = cy.factor()[0], cyv = cy.center()[0];
    for (int a = 0; a < components; ++a) {
        if (a < made)
            acc += T.col(arma::uword(a)) * f.Q(0, arma::uword(a));
        yhat.col(arma::uword(a)) = acc / fy + cyv;
    }
    return ResultOk;
}

Result PlsSubsetFitter::coefficients(const arma::uvec& cols, const arma::uvec& rows, int components, arma::vec& b,
                                     QString& message, arma::vec* bPre, arma::mat* Xpre, FitBuffers* buffers) const
{
    using namespace CDataPretreat;
    // Centred and scaled in place: one copy of the calibration block.
    arma::mat own;
    arma::mat& Xp = buffers ? buffers->calibration : own;
    gather(m_X, rows.is_empty() ? nullptr : &rows, cols, Xp);
    arma::mat Yp = rows.is_empty() ? arma::mat(m_y) : arma::mat(m_y.elem(rows));
    CenterScaler cx, cy;
    if (cx.fit(Xp, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk
        || cy.fit(Yp, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk)
        return ResultError;
    cx.apply(Xp, Xp);
    cy.apply(Yp, Yp);
    const PLS1::PLS_Algorithm algorithm =
        m_settings.algorithm == PLS1::PLS_OPLS || m_settings.algorithm < 0 || m_settings.algorithm > PLS1::PLS_OPLS
            ? PLS1::PLS_NIPALS
            : PLS1::PLS_Algorithm(m_settings.algorithm);
    LatentFactors f;
    int made = components;
    while (made >= 1 && Factors::fitPls(Xp, Yp, made, algorithm, f, message) != ResultOk)
        --made;
    if (made < 1)
        return ResultError;
    const arma::vec bp = f.R * f.Q.row(0).t();
    // b in X units: y = (x - c) f_x b_p / f_y + c_y.
    b = bp % cx.factor().t() / cy.factor()[0];
    if (bPre)
        *bPre = bp;
    if (Xpre)
        *Xpre = buffers ? Xp : std::move(Xp);
    return ResultOk;
}

Result PlsSubsetFitter::rmse(const arma::uvec& cols, const std::vector<arma::uvec>& segments, int components,
                             arma::vec& out, QString& message) const
{
    const arma::uword n = m_X.n_rows;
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
    arma::uvec mask(m_X.n_rows, arma::fill::ones);
    mask.elem(out).zeros();
    arma::mat part;
    if (fitPredict(cols, arma::find(mask), out, components, part, message, buffers) != ResultOk)
        return ResultError;
    yhat.rows(out) = part;
    return ResultOk;
}

arma::vec PlsSubsetFitter::rmseOf(arma::mat yhat) const
{
    yhat.each_col() -= m_y;
    // Of the residuals divided by a power of two near their size, scaled back,
    // so that a y of any magnitude gives its RMSE.
    const double k = ModelStats::powerOfTwoScale(yhat);
    return arma::sqrt(arma::mean(arma::square(yhat / k), 0)).t() * k;
}

} // namespace VarSelSearch
} // namespace KVB
