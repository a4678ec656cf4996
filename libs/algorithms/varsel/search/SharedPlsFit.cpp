/*
 * Computes the coefficients of one PLS model with its columns split into blocks that a team of
 * threads works on. coefficients first has every block prepared, then alternates two parallel
 * passes per component: one for the blocks' parts of the score, one for their loadings, weights
 * and deflated cross-products. Between passes the calling thread adds up the parts in block order.
 * Data the shared path cannot handle go to the PlsSubsetFitter instead. The working arrays are
 * members, so one object can run only one fit at a time.
 */
#include "algorithms/varsel/search/SharedPlsFit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "algorithms/models/CenterScaler.h"

namespace KVB {
namespace VarSelSearch {

namespace {

// Columns per block: fixed, so that the sums over blocks are the same
// whatever the thread count.
constexpr arma::uword kBlockColumns = 64;
// Relative size below which a cross-product or a score counts as vanished
// (as in the factor algorithms).
constexpr double kVanishing = 1e-12;
// Largest centred magnitudes of X and y within which the sums of squares
// below neither overflow nor lose the data to underflow; other data go to
// the fitter, which divides them down first.
constexpr double kSmallest = 0x1p-200, kLargest = 0x1p200;

// False for NaN, since both comparisons fail, and for zero, which lies below the lower limit.
bool moderate(double largest)
{
    return largest >= kSmallest && largest <= kLargest;
}

} // namespace

SharedPlsFit::SharedPlsFit(const PlsSubsetFitter& fitter, const arma::vec& y, const PlsSettings& settings)
    : m_fitter(fitter), m_y(y), m_settings(settings)
{
    using namespace CDataPretreat;
    // Codes outside the known range count as NIPALS here as they do in the fitter, so both routes
    // build the same model.
    const bool nipals = settings.algorithm == PLS1::PLS_NIPALS || settings.algorithm == PLS1::PLS_OPLS
                        || settings.algorithm < 0 || settings.algorithm > PLS1::PLS_OPLS;
    m_applies = nipals;
    m_lean = settings.scale == ScaleNone && (settings.center == CenterMean || settings.center == CenterNone);
}

// Runs on a team thread. It writes only its own block and that block's columns of the shared
// matrix, and reads m_yc, which must be centred and scaled before.
void SharedPlsFit::prepare(Block& block, const arma::uvec& cols, const arma::uvec& rows)
{
    const arma::mat& X = m_fitter.X();
    const arma::uword n = rows.n_elem;
    const arma::uword* at = rows.memptr();
    const bool centred = m_settings.center == CDataPretreat::CenterMean;
    double ss = 0, largest = 0;
    arma::mat Xb(m_X->colptr(block.first), n, block.size, false, true);
    if (!m_lean) {
        // Centred and scaled as the fitter does: the statistics are per
        // column, so a block's are those of the whole.
        for (arma::uword j = 0; j < block.size; ++j) {
            const double* src = X.colptr(cols[block.first + j]);
            double* dst = Xb.colptr(j);
            for (arma::uword i = 0; i < n; ++i)
                dst[i] = src[at[i]];
        }
        CDataPretreat::CenterScaler cx;
        QString message;
        if (cx.fit(Xb, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk) {
            // There is no return value, so a NaN magnitude carries the failure: coefficients finds
            // it not moderate and falls back.
            block.largest = std::nan("");   // the fitter says why
            return;
        }
        cx.apply(Xb, Xb);
        block.factor = cx.factor();
        block.sumSquares = arma::accu(arma::square(Xb));
        block.largest = arma::abs(Xb).max();
        // A maximum can pass over a NaN, a sum cannot; the sum decides.
        if (std::isnan(block.sumSquares))
            block.largest = std::nan("");
        block.S = Xb.t() * m_yc;
        block.sSquares = arma::dot(block.S, block.S);
        return;
    }
    block.factor.ones(block.size);
    for (arma::uword j = block.first; j < block.first + block.size; ++j)
        gatherCentredColumn(X.colptr(cols[j]), at, n, centred, m_X->colptr(j), ss, &largest);
    block.sumSquares = ss;
    block.largest = largest;
    block.S = Xb.t() * m_yc;
    block.sSquares = arma::dot(block.S, block.S);
}

Result SharedPlsFit::coefficients(const arma::uvec& cols, const arma::uvec& rows, int components, arma::vec& b,
                                  QString& message, BlockTeam& team)
{
    // Starts again from the original data, so it can be called at any point before b is written,
    // whatever the blocks hold.
    const auto fallback = [&] {
        return m_fitter.coefficients(cols, rows, components, b, message, nullptr, nullptr, &m_fallback);
    };
    const arma::uword n = rows.n_elem, s = cols.n_elem;
    // With no rows listed the fitter uses all of them, a case the shared path does not cover.
    if (!m_applies || n == 0 || s == 0 || components < 1)
        return fallback();
    arma::mat Yp = m_y.elem(rows);
    CDataPretreat::CenterScaler cy;
    if (cy.fit(Yp, m_settings.center, m_settings.scale, arma::rowvec(), message) != ResultOk)
        return ResultError;
    cy.apply(Yp, Yp);
    // A y that is all zero after centring is not moderate either and goes to the fitter.
    if (!moderate(arma::abs(Yp).max()))
        return fallback();
    m_yc = Yp.col(0);
    const double yFactor = cy.factor()[0];

    // Rounded up: 150 columns make 3 blocks of 64, 64 and 22.
    const arma::uword nb = (s + kBlockColumns - 1) / kBlockColumns;
    m_blocks.resize(nb);
    for (arma::uword i = 0; i < nb; ++i) {
        m_blocks[i].first = i * kBlockColumns;
        m_blocks[i].size = std::min(kBlockColumns, s - i * kBlockColumns);
    }
    m_X = &m_memory.matrix(n, s);
    const std::function<void(int)> prepareBlock = [&](int i) { prepare(m_blocks[size_t(i)], cols, rows); };
    // The sums below need every block finished, so the run has to complete before the loop.
    team.run(int(nb), prepareBlock);
    double ss = 0, largest = 0, sSquares = 0;
    for (const Block& block : m_blocks) {
        ss += block.sumSquares;
        // std::max(largest, NaN) would return largest and lose the mark, so a NaN is taken over
        // directly; from then on std::max keeps it as its first argument.
        largest = std::isnan(block.largest) ? block.largest : std::max(largest, block.largest);
        sSquares += block.sSquares;
    }
    if (!std::isfinite(ss) || !moderate(largest))
        return fallback();

    const int A = int(std::min<arma::uword>(arma::uword(components), std::min(n, s)));
    const double xNorm = std::sqrt(ss), sNorm0 = xNorm * arma::norm(m_yc);
    m_scores.set_size(n, arma::uword(A));
    // One column per block, so that threads never write to the same part and the sums can be taken
    // afterwards in a fixed order.
    m_partial.set_size(n, nb);
    m_partialPw.set_size(arma::uword(A), nb);
    m_q.set_size(arma::uword(A));
    for (Block& block : m_blocks) {
        block.P.set_size(block.size, arma::uword(A));
        block.R.set_size(block.size, arma::uword(A));
    }
    arma::vec Tt;
    int made = 0;
    for (int a = 0; a < A; ++a) {
        const double sNorm = std::sqrt(sSquares);
        // The negated comparison also ends the loop on NaN. The components already made stay
        // valid.
        if (!(sNorm > kVanishing * sNorm0))
            break;
        const arma::uword k = arma::uword(a);
        // w = S / |S|; the blocks' parts of X w and of P'w.
        const std::function<void(int)> scores = [&](int i) {
            Block& block = m_blocks[size_t(i)];
            const arma::mat Xb(m_X->colptr(block.first), n, block.size, false, true);
            // sNorm is the length of S over all blocks, so the pieces of w together have length
            // one, not each piece.
            block.w = block.S / sNorm;
            arma::vec part(m_partial.colptr(arma::uword(i)), n, false, true);
            part = Xb * block.w;
            if (k > 0) {
                const arma::mat Pk(block.P.memptr(), block.size, k, false, true);
                arma::vec pw(m_partialPw.colptr(arma::uword(i)), k, false, true);
                pw = Pk.t() * block.w;
            }
        };
        team.run(int(nb), scores);
        // t = X_a w with X_a = X - T P', the parts added in block order.
        m_t = m_partial.col(0);
        // Floating-point sums depend on their order; adding by block number and not by time of
        // arrival gives the same bits on any number of threads.
        for (arma::uword i = 1; i < nb; ++i)
            m_t += m_partial.col(i);
        const arma::mat Tk(m_scores.memptr(), n, k, false, true);
        if (k > 0) {
            m_pw = m_partialPw.submat(0, 0, k - 1, 0);
            for (arma::uword i = 1; i < nb; ++i)
                m_pw += m_partialPw.submat(0, i, k - 1, i);
            m_t -= Tk * m_pw;
        }
        const double tt = arma::dot(m_t, m_t);
        if (!(std::sqrt(tt) > kVanishing * xNorm))
            break;
        // Needed by every block in the loadings pass and the same for all, so it is computed once
        // before that pass.
        if (k > 0)
            Tt = Tk.t() * m_t;
        const double qa = arma::dot(m_yc, m_t) / tt;
        // Only y is deflated here; each block brings its part of S up to date itself in the pass
        // below.
        m_yc -= qa * m_t;
        m_scores.col(k) = m_t;
        m_q[k] = qa;
        // The blocks' loadings p = X_a't / t't, deflated S and weights r.
        const std::function<void(int)> loadings = [&](int i) {
            Block& block = m_blocks[size_t(i)];
            const arma::mat Xb(m_X->colptr(block.first), n, block.size, false, true);
            block.loading = Xb.t() * m_t;
            if (k > 0) {
                const arma::mat Pk(block.P.memptr(), block.size, k, false, true);
                block.loading -= Pk * Tt;
            }
            block.loading /= tt;
            // Since X_a't = tt p and y't = tt qa, this equals the cross-product of the deflated X
            // and y, without another product with X.
            block.S -= (tt * qa) * block.loading;
            block.P.col(k) = block.loading;
            block.R.col(k) = block.w;
            if (k > 0) {
                const arma::mat Rk(block.R.memptr(), block.size, k, false, true);
                // Uses the sum of P'w over all blocks, not the block's own part: the weights of
                // one block depend on the loadings of every other.
                block.R.col(k) -= Rk * m_pw;
            }
            // Must follow the deflation of S, as the sum over blocks gives the next component's
            // sNorm.
            block.sSquares = arma::dot(block.S, block.S);
        };
        team.run(int(nb), loadings);
        sSquares = 0;
        for (const Block& block : m_blocks)
            sSquares += block.sSquares;
        // Counted only once the blocks have stored their loadings and weights, so a break above
        // never includes a half-made component.
        made = a + 1;
    }
    if (made < 1) {
        message = QCoreApplication::translate("KVB::VarSelSearch", "The data hold no direction for a component.");
        return ResultError;
    }
    // b in X units: y = (x - c) f_x b_p / f_y + c_y.
    const arma::vec q = m_q.head(arma::uword(made));
    b.set_size(s);
    for (const Block& block : m_blocks) {
        // The view reads the first made columns in place; the constructor that does not copy wants
        // a non-const pointer, hence the cast, and R is not modified.
        const arma::mat R(const_cast<double*>(block.R.memptr()), block.size, arma::uword(made), false, true);
        // Each block's rows of R give its own piece of b, so no sum over blocks is needed.
        b.subvec(block.first, block.first + block.size - 1) = (R * q) % block.factor.t() / yFactor;
    }
    return ResultOk;
}

} // namespace VarSelSearch
} // namespace KVB
