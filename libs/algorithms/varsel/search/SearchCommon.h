#pragma once

#include <armadillo>

#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

#include <QString>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"
#include "algorithms/varsel/search/BlockMemory.h"

namespace KVB {
namespace VarSelSearch {

// What every search takes besides its data and its own settings: the seed of
// its random choices, the worker threads (KVB::allowedThreadCount(), copied in
// by the caller) and an optional progress callback (called one call at a
// time, possibly from a worker thread).
struct SearchRun
{
    std::uint64_t seed = 1;
    int threads = 1;
    KVB_OrvaneDLL_CallBackFun progress = nullptr;
    void* progressContext = nullptr;
};

// The PLS model the PLS-based searches build on every subset. The algorithm
// is a PLS1::PLS_Algorithm code; O-PLS (3) is fitted as NIPALS PLS, which
// gives the same predictions for one y at the same number of components.
struct PlsSettings
{
    int algorithm = PLS1::PLS_NIPALS;
    int maxComponents = 10;
    CDataPretreat::CenterMethod center = CDataPretreat::CenterMean;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
};

// Seeded generator of the searches. The numbers are made from the 64-bit
// Mersenne twister by our own formulas (not by the standard distributions,
// whose output differs between libraries), so a seed gives the same choices
// on every platform. A stream number gives independent generators for
// independent runs, whatever thread runs them.
class Rng
{
public:
    explicit Rng(std::uint64_t seed, std::uint64_t stream = 0);
    std::uint64_t next() { return m_gen(); }
    double uniform();                       // [0, 1)
    arma::uword below(arma::uword k);       // uniform in [0, k), k > 0
    double normal();                        // standard normal (polar Box-Muller)
    // k distinct indices of [0, p) in the order drawn (partial Fisher-Yates).
    arma::uvec distinct(arma::uword p, arma::uword k);

private:
    std::mt19937_64 m_gen;
    bool m_hasSpare = false;
    double m_spare = 0;
};

// Polls the control record (waiting while paused); true when cancelled.
bool cancelled(const KVB_OrvaneDLL_Control_Data& control);

// Serialises progress reports of worker threads.
class ProgressReporter
{
public:
    ProgressReporter(const SearchRun& run, int totalSteps) : m_run(run), m_total(totalSteps) {}
    void step(const QString& text);

private:
    const SearchRun& m_run;
    int m_total;
    int m_done = 0;
    std::mutex m_lock;
};

// Blocks a thread reuses from fit to fit: they keep the largest size asked
// for, so fits one after another on one thread allocate nothing large (a
// fresh block of this size costs a page fault per page, and page faults of
// several threads wait on one another).
struct FitBuffers
{
    BlockMemory calibration, prediction;
    BlockMemory T, P, R;           // scores, loadings and score weights of the last fit
    arma::vec y, S, w, t, loading; // its working vectors
    arma::rowvec center, factor;   // its centring and scaling of X
};

// PLS fits on column subsets. Every fit centres and scales X and y on its own
// calibration rows (PlsSettings); predictions and coefficients are in the
// units of y. A fit asks for `components` components and, when the data hold
// fewer independent directions, takes as many as can be made; the figures for
// the components it could not make repeat the last one made.
class PlsSubsetFitter
{
public:
    PlsSubsetFitter(const arma::mat& X, const arma::vec& y, const PlsSettings& settings)
        : m_X(X), m_y(y), m_settings(settings)
    {
    }

    // Regression coefficients b (one per column of `cols`, in X units) of the
    // model on the rows `rows` (all rows when empty) with up to `components`
    // components; also the preprocessed-space coefficients and X when asked.
    // buffers, when given, hold the calibration block.
    Result coefficients(const arma::uvec& cols, const arma::uvec& rows, int components, arma::vec& b,
                        QString& message, arma::vec* bPre = nullptr, arma::mat* Xpre = nullptr,
                        FitBuffers* buffers = nullptr) const;

    // Root mean squared error of prediction of y per component count
    // a = 1..components: cross-validated over `segments` (the validation rows
    // of each segment) or, when segments is empty, of the calibration on all
    // rows.
    Result rmse(const arma::uvec& cols, const std::vector<arma::uvec>& segments, int components, arma::vec& out,
                QString& message) const;

    // One segment's share of the cross-validated rmse: the predictions of
    // the rows segments[s] by the model fitted without them, written into
    // those rows of yhat (n x components, sized by the caller). Segments may
    // run on different threads into the same yhat.
    Result segmentPredictions(const arma::uvec& cols, const std::vector<arma::uvec>& segments, size_t s,
                              int components, arma::mat& yhat, QString& message,
                              FitBuffers* buffers = nullptr) const;

    // Root mean squared error per column of predictions yhat (n x components).
    arma::vec rmseOf(arma::mat yhat) const;

    const arma::mat& X() const { return m_X; }

private:
    // One PLS fit on the rows `rows` (all rows when null) of the columns
    // cols: X centred and scaled into buffers.calibration (and its centre
    // and factor rows), the score weights R (p x made) and y loadings q of
    // the `made` components it could make, and y's centre and factor.
    struct Fit
    {
        int made = 0;
        arma::vec q;
        double yCenter = 0, yFactor = 1;
    };
    Result fit(const arma::uvec& cols, const arma::uvec* rows, int components, FitBuffers& buffers, Fit& out,
               QString& message) const;
    // X(rows, cols) centred by the column means into buffers.calibration,
    // with the sum of squares of the result; false when the settings ask for
    // another centring or a scaling.
    bool centreByMeans(const arma::uvec& cols, const arma::uvec* rows, FitBuffers& buffers, double& sumSquares) const;

    // Fits rows x cols; yhat of `predictRows` per component count (columns).
    Result fitPredict(const arma::uvec& cols, const arma::uvec& rows, const arma::uvec& predictRows, int components,
                      arma::mat& yhat, QString& message, FitBuffers* buffers = nullptr) const;

    const arma::mat& m_X;
    const arma::vec& m_y;
    PlsSettings m_settings;
};

// Largest component count a model may use on `variables` columns when its
// smallest calibration part has `rows` rows.
int usableComponents(int maxComponents, arma::uword variables, arma::uword rows, CDataPretreat::CenterMethod center);

// Validation rows of every segment of a segment vector, checked for nSamples
// samples (one entry each, at least two segments).
Result segmentsOf(const arma::Col<unsigned int>& cvIndex, arma::uword nSamples, std::vector<arma::uvec>& segments,
                  arma::uword& smallestCalibration, QString& message);

// Copies column `src` (its rows listed in `rows`, or its first n when rows is
// null) to dst, subtracts the copy's mean when `centred` and returns the
// centre. The column's sum of squares after centring is added to sumSquares
// and, when `largest` is given, its largest magnitude is kept there (NaN when
// the column holds one). The squares are summed in one fixed order, two
// accumulators over alternate rows, wherever the column is computed: a search
// gives the same figures, bit for bit, on any number of threads.
double gatherCentredColumn(const double* src, const arma::uword* rows, arma::uword n, bool centred, double* dst,
                           double& sumSquares, double* largest = nullptr);

// Checks that X and y are finite, non-empty and of matching sizes.
Result checkXy(const arma::mat& X, const arma::vec& y, QString& message);

// A refused or failed search: result emptied, with the message and code.
template <class SearchResult>
Result fail(SearchResult& result, Result code, const QString& message)
{
    result = SearchResult();
    result.message = message;
    return result.status = code;
}

} // namespace VarSelSearch
} // namespace KVB
