#include "algorithms/classify/KMeans.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "algorithms/classify/ClusteringCommon.h"
#include "algorithms/ResultText.h"
#include "algorithms/StepProgress.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {

namespace KMeans {

namespace {

struct KmRun
{
    arma::mat C;
    arma::uvec labels;
    arma::mat D;
    int iterations = 0;
    bool converged = false;
    // Where the run was asked to follow them: the rows whose mean each
    // centroid was last set to (empty while it is still its start).
    std::vector<arma::uvec> sources;
};

// Whether a shift of all samples by one point leaves the measure's
// distances as they are (those of the differences of two samples).
bool kmShiftInvariant(Gfun::Distance_Type type)
{
    switch (type) {
    case Gfun::Euclidean:
    case Gfun::SquaredEuclidean:
    case Gfun::StandardizedEuclidean:
    case Gfun::Mahalanobis:
    case Gfun::CityBlock:
    case Gfun::Minkowski:
    case Gfun::Chebychev:
        return true;
    default:
        return false;
    }
}

// The point the distances of such a measure are taken from: in each column
// the value nearest 0 where all its values share a sign, else 0. A sample's
// difference from it lies between 0 and the sample's own value, so that it
// is rounded by at most half an ulp of that value: no sample loses a digit
// (a far sample drew the mean some 1e12 away from gasoline spectra, which
// centred by it kept four of their sixteen digits), and an offset common
// to all samples (spectra shifted by 1e9) is taken off exactly.
arma::rowvec kmOrigin(const arma::mat& X)
{
    arma::rowvec origin(X.n_cols, arma::fill::zeros);
    for (arma::uword j = 0; j < X.n_cols; ++j) {
        const double lo = X.col(j).min(), hi = X.col(j).max();
        origin[j] = lo >= 0.0 ? lo : (hi <= 0.0 ? hi : 0.0);
    }
    return origin;
}

// The rows of X in the space the distances are taken in: (X - origin) .*
// factor, as CenterScaler::apply with origin as its centre.
arma::mat kmMeasured(const arma::mat& X, const arma::rowvec& origin, const arma::rowvec& factor)
{
    arma::mat W = X;
    W.each_row() -= origin;
    W.each_row() %= factor;
    return W;
}

// Rows of that space in the samples' units (a column of factor 0 gives the
// origin), as CenterScaler::unapply.
arma::mat kmOriginal(const arma::mat& W, const arma::rowvec& origin, const arma::rowvec& factor)
{
    arma::rowvec inverse = factor;
    inverse.transform([](double f) { return f != 0.0 ? 1.0 / f : 0.0; });
    arma::mat X = W;
    X.each_row() %= inverse;
    X.each_row() += origin;
    return X;
}

// Every sample to its nearest centroid: ties go to the lower cluster, and a
// NaN distance loses to any number.
arma::uvec kmNearest(const arma::mat& D)
{
    const arma::uword n = D.n_rows, k = D.n_cols;
    arma::uvec next(n);
    for (arma::uword i = 0; i < n; ++i) {
        const arma::rowvec d = D.row(i);
        arma::uword best = 0;
        for (arma::uword c = 1; c < k; ++c)
            if (d[c] < d[best] || (std::isnan(d[best]) && !std::isnan(d[c])))
                best = c;
        next[i] = best;
    }
    return next;
}

// An empty cluster takes the sample farthest from its own centroid (of a
// cluster that keeps another member). Returns the clusters so filled, with
// the sample each took.
std::vector<std::pair<arma::uword, arma::uword>> kmFillEmpty(const arma::mat& D, arma::uvec& labels)
{
    std::vector<std::pair<arma::uword, arma::uword>> filled;
    const arma::uword n = labels.n_elem, k = D.n_cols;
    for (arma::uword c = 0; c < k; ++c) {
        if (arma::any(labels == c))
            continue;
        arma::uword far = 0;
        double farD = -1;
        for (arma::uword i = 0; i < n; ++i) {
            const double v = D(i, labels[i]);
            if (v > farD && arma::accu(labels == labels[i]) > 1) {
                farD = v;
                far = i;
            }
        }
        labels[far] = c;
        filled.emplace_back(c, far);
    }
    return filled;
}

// The mean of the rows `members` of Xp, taken as the first of them plus the
// mean of their differences from it: rows close to one another differ
// exactly, so the mean is rounded once, by half an ulp, rather than by
// about m/2 ulps of the values, which for rows a few ulps apart is more than
// they differ (the centroids then moved by rounding alone and drew samples
// back and forth on every pass). Differences beyond a double take the plain
// mean.
arma::rowvec kmMean(const arma::mat& Xp, const arma::uvec& members)
{
    const arma::rowvec first = Xp.row(members[0]);
    arma::mat diff = Xp.rows(members);
    diff.each_row() -= first;
    arma::rowvec mean = first + arma::sum(diff, 0) / double(members.n_elem);
    if (!mean.is_finite())
        mean = arma::mean(Xp.rows(members), 0);
    return mean;
}

// Whether a centroid moves from `from` to `to`, the mean of its m members
// (`members`, rows of Xp), by more than rounding. A mean of m values is
// rounded by at most about m/2 eps of the largest of them, and the
// centroid, the mean of its m' earlier members, by as much of its own
// magnitude: a move within (m + m' + 1) eps of the larger of the centroid's
// magnitude and its members' largest is rounding (`count` is m + m'). The
// sizes are the cluster's own, never those of samples elsewhere: a sample
// far from the rest would make every other centroid's true moves look like
// rounding and stop the run before its centroids are their members' means.
// Samples an ulp or two apart that change hands move a mean by rounding
// alone; a centroid moved so would lose them to another centroid, and win
// them back, on every pass.
bool kmMovedBeyondRounding(const arma::rowvec& from, const arma::rowvec& to, const arma::mat& Xp,
                           const arma::uvec& members, double count)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    constexpr double tiniest = std::numeric_limits<double>::denorm_min();
    for (arma::uword j = 0; j < to.n_elem; ++j) {
        double largest = std::abs(from[j]);
        for (const arma::uword i : members)
            largest = std::max(largest, std::abs(Xp(i, j)));
        if (std::abs(to[j] - from[j]) > (count + 1) * std::max(eps * largest, tiniest))
            return true;
    }
    return false;
}

// How finely a centroid can lie under the Mahalanobis distance: the
// largest rounding of a centroid (an ulp of the samples' values in each
// variable) along a direction the distance weighs, in units of the
// samples' spread along it. Samples that differ by little more than the
// rounding of their values (rows a few ulps apart, not centred) give
// directions whose spread is that rounding: no centroid lies nearer its
// members' mean than the samples lie apart, and the passes draw samples
// back and forth without end.
double kmRoundingUnderMetric(const arma::mat& Xp, const Gfun::DistanceMetric& metric)
{
    constexpr double eps = std::numeric_limits<double>::epsilon();
    // The ulps of the variables in the units the metric scales them to.
    const arma::rowvec ulps = eps * arma::max(arma::abs(Xp), 0) / metric.scale;
    double largest = 0;
    for (arma::uword k = 0; k < metric.weights.n_cols; ++k) {
        double along = 0;
        for (arma::uword j = 0; j < ulps.n_elem; ++j)
            along += ulps[j] * std::abs(metric.weights(j, k));
        largest = std::max(largest, along);
    }
    return largest;
}

// Lloyd iterations from the centroids C (the space the distances are
// taken in), the standardized and Mahalanobis distances under the metric of
// the fit. A centroid whose members' mean lies within rounding of it stays
// where it is: once no centroid moves beyond rounding, the next assignment
// is the last one and the run has converged. Given one entry per centroid,
// `sources` is followed into run.sources (the rows whose mean each centroid
// was last set to).
Result kmLloyd(const arma::mat& Xp, arma::mat C, const KMeansParameters& p, const Gfun::DistanceMetric& metric,
               const ComputeContext& ctx, KmRun& run, std::vector<arma::uvec> sources = {})
{
    const bool follow = sources.size() == C.n_rows;
    const arma::uword n = Xp.n_rows, k = C.n_rows;
    arma::uvec labels(n);
    labels.fill(k);   // nothing assigned yet
    arma::mat D;
    run.converged = false;
    int it = 0;
    for (; it < std::max(1, p.maxIterations); ++it) {
        if (cluCancelled(p.control))
            return ResultCancelled;
        const Result r = cluCrossDistances(Xp, C, p.distance, p.P, metric, ctx, D);
        if (r != ResultOk)
            return r;
        arma::uvec next = kmNearest(D);
        if (!p.allowEmptyClusters)
            kmFillEmpty(D, next);
        const bool same = arma::all(next == labels);
        const arma::uvec previous = std::move(labels);
        labels = std::move(next);
        if (same) {
            run.converged = true;
            break;
        }
        for (arma::uword c = 0; c < k; ++c) {
            const arma::uvec members = arma::find(labels == c);
            if (members.is_empty())
                continue;
            const arma::rowvec mean = kmMean(Xp, members);
            const double before = double(arma::accu(previous == c));
            if (kmMovedBeyondRounding(C.row(c), mean, Xp, members, double(members.n_elem) + before)) {
                C.row(c) = mean;
                if (follow)
                    sources[c] = members;
            }
        }
    }
    if (!run.converged) {
        // Stopped by the limit, after an update of the centroids: the
        // samples are assigned to the centroids returned once more, so that
        // the labels, distances and within sums are theirs. A cluster left
        // empty (where that is not allowed) moves onto the sample it takes,
        // where the next update would put it, and the samples are assigned
        // again; a few rounds settle it (when they do not, the cluster keeps
        // the sample at its distance from the centroid it has).
        for (arma::uword round = 0;; ++round) {
            if (cluCancelled(p.control))
                return ResultCancelled;
            const Result r = cluCrossDistances(Xp, C, p.distance, p.P, metric, ctx, D);
            if (r != ResultOk)
                return r;
            labels = kmNearest(D);
            if (p.allowEmptyClusters)
                break;
            const auto filled = kmFillEmpty(D, labels);
            if (filled.empty() || round == k)
                break;
            for (const auto& [c, i] : filled) {
                C.row(c) = Xp.row(i);
                if (follow)
                    sources[c] = arma::uvec{i};
            }
        }
    }
    run.C = C;
    run.labels = labels;
    run.D = D;
    run.sources = std::move(sources);
    run.iterations = it + (run.converged ? 1 : 0);
    return ResultOk;
}

double kmWithin(const KmRun& run)
{
    double s = 0;
    for (arma::uword i = 0; i < run.labels.n_elem; ++i)
        if (run.labels[i] < run.D.n_cols)
            s += run.D(i, run.labels[i]);
    return s;
}

// k distinct rows drawn with rng; `picked`, when given, gets their indices.
arma::mat kmRandomStart(const arma::mat& Xp, arma::uword k, std::mt19937& rng,
                        std::vector<arma::uword>* picked = nullptr)
{
    std::vector<arma::uword> idx(Xp.n_rows);
    std::iota(idx.begin(), idx.end(), 0);
    // Partial Fisher-Yates with our own draws: the same on every platform.
    for (arma::uword i = 0; i < k; ++i) {
        const arma::uword j = i + arma::uword(rng() % (Xp.n_rows - i));
        std::swap(idx[i], idx[j]);
    }
    arma::mat C(k, Xp.n_cols);
    for (arma::uword i = 0; i < k; ++i)
        C.row(i) = Xp.row(idx[i]);
    if (picked)
        picked->assign(idx.begin(), idx.begin() + std::ptrdiff_t(k));
    return C;
}

// Refined start (Bradley & Fayyad (1998), Proc. 15th ICML, 91): cluster J
// random sub-samples, then cluster the pooled J k centroids from each
// solution in turn; the solution of least distortion on the pool starts
// the real run.
Result kmRefinedStart(const arma::mat& Xp, arma::uword k, const KMeansParameters& p,
                      const Gfun::DistanceMetric& metric, const ComputeContext& ctx, std::mt19937& rng,
                      StepProgress& progress, arma::mat& start)
{
    const arma::uword n = Xp.n_rows;
    const arma::uword m = std::max<arma::uword>(k, arma::uword(std::lround(p.percentage * double(n))));
    std::vector<arma::mat> solutions;
    arma::mat pool;
    for (int j = 0; j < std::max(1, p.runningTimes); ++j) {
        std::vector<arma::uword> idx(n);
        std::iota(idx.begin(), idx.end(), 0);
        for (arma::uword i = 0; i < m; ++i)
            std::swap(idx[i], idx[i + arma::uword(rng() % (n - i))]);
        arma::mat sub(m, Xp.n_cols);
        for (arma::uword i = 0; i < m; ++i)
            sub.row(i) = Xp.row(idx[i]);
        KmRun run;
        const Result r = kmLloyd(sub, kmRandomStart(sub, k, rng), p, metric, ctx, run);
        if (r != ResultOk)
            return r;
        solutions.push_back(run.C);
        pool = arma::join_cols(pool, run.C);
        progress.step(QCoreApplication::translate("KVB::KMeans", "Refined start: sub-sample %1 of %2")
                          .arg(j + 1)
                          .arg(std::max(1, p.runningTimes)));
    }
    double best = arma::datum::inf;
    for (const arma::mat& s : solutions) {
        KmRun run;
        const Result r = kmLloyd(pool, s, p, metric, ctx, run);
        if (r != ResultOk)
            return r;
        const double w = kmWithin(run);
        if (w < best) {
            best = w;
            start = run.C;
        }
        progress.step(QCoreApplication::translate("KVB::KMeans", "Refined start: clustering of the pooled centroids"));
    }
    return ResultOk;
}

} // namespace

Result fitKMeans(const arma::mat& X, const KMeansParameters& params, KMeansResult& result)
{
    result = KMeansResult();
    const ComputeContext ctx{params.threads, params.control, &result.message};
    return ctx.guarded([&]() -> Result {
        QString msg;
        auto fail = [&](QString text, Result code = ResultError) {   // a copy: text may be result.message
            result = KMeansResult();
            result.message = text;
            return result.status = code;
        };
        if (cluCheckFinite(X, msg) != ResultOk || cluCheckDistance(params.distance, params.P, msg) != ResultOk)
            return fail(msg);
        const arma::uword n = X.n_rows;
        const int k = params.clusters;
        if (k < 1 || arma::uword(k) > n)
            return fail(
                QCoreApplication::translate("KVB::KMeans", "The number of clusters must lie in 1..%1; it is %2.")
                    .arg(n)
                    .arg(k));
        if (!(params.overClustering >= 1.0 && params.overClustering <= 5.0))
            return fail(QCoreApplication::translate("KVB::KMeans", "The over-clustering factor must lie in 1..5."));
        const arma::uword kStart = arma::uword(std::lround(k * params.overClustering));
        if (kStart > n)
            return fail(
                QCoreApplication::translate("KVB::KMeans", "Over-clustering asks for %1 clusters of %2 samples.")
                    .arg(kStart)
                    .arg(n));
        if (params.maxIterations < 1)
            return fail(
                QCoreApplication::translate("KVB::KMeans", "The maximum number of iterations must be at least 1."));
        if (params.refinedStart && !params.useInitialCentroids) {
            if (!(params.percentage >= 0.0001 && params.percentage <= 1.0))
                return fail(
                    QCoreApplication::translate("KVB::KMeans", "The sub-sample fraction must lie in 0.0001..1."));
            if (arma::uword(std::lround(params.percentage * double(n))) <= kStart)
                return fail(
                    QCoreApplication::translate(
                        "KVB::KMeans", "A sub-sample of %1 % of %2 samples holds too few samples for %3 clusters.")
                        .arg(params.percentage * 100)
                        .arg(n)
                        .arg(kStart));
            if (params.runningTimes < 1)
                return fail(
                    QCoreApplication::translate("KVB::KMeans", "The refined start needs at least one sub-sampling."));
        }
        CDataPretreat::CenterScaler xs;
        if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk)
            return fail(msg);
        // The samples as the distances take them: preprocessed, and for a
        // measure that a shift does not change, taken from kmOrigin rather
        // than from the centre (the clusters are those of any centring, to
        // the last bit, and no sample loses digits to a centre far from it).
        const arma::rowvec origin = kmShiftInvariant(params.distance) ? kmOrigin(X) : xs.center();
        const arma::mat Xp = kmMeasured(X, origin, xs.factor());
        // The variables' weights of the standardized and Mahalanobis
        // distances: those of the samples clustered, for every run of the fit
        // and for new samples.
        Gfun::DistanceMetric metric;
        if (Gfun::needsMetric(params.distance)) {
            if (const Result r = Gfun::distanceMetric(Xp, params.distance, metric, ctx))
                return fail(result.message, r);
            // Samples all alike give the variables no weight: every sample
            // would lie at distance 0 from every centroid.
            if (!arma::any(arma::vectorise(metric.weights) != 0.0))
                return fail(QCoreApplication::translate(
                    "KVB::KMeans", "The samples are all alike: the distance measure takes its weights from how they "
                                   "differ and finds none."));
            // A tenth of the spread along a direction is far more than any
            // real data give (spectra shifted by 1e9 gave about a hundredth
            // centred) and far less than samples a few ulps apart (ten and
            // more, where they were taken as they are; from their origin,
            // the Mahalanobis distance takes them in their own range).
            if (params.distance == Gfun::Mahalanobis && !(kmRoundingUnderMetric(Xp, metric) <= 0.1))
                return fail(QCoreApplication::translate(
                    "KVB::KMeans", "The samples differ by little more than the rounding of their values: the "
                                   "Mahalanobis distance takes its weights from how they differ and would weigh that "
                                   "rounding, which no centroid can resolve."));
        }
        std::mt19937 rng(params.seed);
        // Steps: each run of the refined start on its sub-sample and on the
        // pooled centroids, the clustering of all samples and, after
        // over-clustering, the clustering from the merged centroids.
        const bool refined = params.refinedStart && !params.useInitialCentroids;
        StepProgress progress(params.progress, params.progressContext,
                              (refined ? 2 * std::max(1, params.runningTimes) : 0) + 1 + (kStart > arma::uword(k) ? 1 : 0));
        progress.step(QCoreApplication::translate("KVB::KMeans", "Clustering"), 0);
        // The start, and the same centroids in the samples' units: a
        // centroid is reported as the mean of the samples it was last set
        // to, taken in their units, or as its start where it never moved.
        arma::mat C, startOriginal;
        if (params.useInitialCentroids) {
            if (params.initialCentroids.n_rows != kStart || params.initialCentroids.n_cols != X.n_cols)
                return fail(
                    QCoreApplication::translate("KVB::KMeans", "The initial centroids must be %1 rows of %2 values.")
                        .arg(kStart)
                        .arg(X.n_cols));
            if (cluCheckFinite(params.initialCentroids, msg) != ResultOk)
                return fail(QCoreApplication::translate("KVB::KMeans", "Initial centroids: %1").arg(msg));
            C = kmMeasured(params.initialCentroids, origin, xs.factor());
            startOriginal = params.initialCentroids;
        } else if (params.refinedStart) {
            const Result r = kmRefinedStart(Xp, kStart, params, metric, ctx, rng, progress, C);
            if (r != ResultOk)
                return fail(r == ResultCancelled ? cancelledMessage() : result.message, r);
            startOriginal = kmOriginal(C, origin, xs.factor());
        } else {
            std::vector<arma::uword> picked;
            C = kmRandomStart(Xp, kStart, rng, &picked);
            startOriginal = X.rows(arma::uvec(picked));
        }
        KmRun run;
        Result r = kmLloyd(Xp, C, params, metric, ctx, run, std::vector<arma::uvec>(kStart));
        progress.step(QCoreApplication::translate("KVB::KMeans", "Clustering of all samples"));
        if (r == ResultOk && kStart > arma::uword(k)) {
            // Merge the two nearest centroids (weighted by their sizes) until k remain.
            arma::mat Cm = run.C;
            std::vector<arma::uvec> sources = run.sources;
            arma::vec sizes(kStart);
            for (arma::uword c = 0; c < kStart; ++c)
                sizes[c] = double(arma::accu(run.labels == c));
            while (Cm.n_rows > arma::uword(k)) {
                arma::mat Dc;
                r = cluCrossDistances(Cm, Cm, params.distance, params.P, metric, ctx, Dc);
                if (r != ResultOk)
                    break;
                Dc.diag().fill(arma::datum::inf);
                const arma::uword at = Dc.index_min();
                const arma::uword a = std::min(at % Dc.n_rows, at / Dc.n_rows), b = std::max(at % Dc.n_rows, at / Dc.n_rows);
                const double sa = sizes[a], sb = sizes[b];
                const arma::rowvec merged = sa + sb > 0 ? arma::rowvec((Cm.row(a) * sa + Cm.row(b) * sb) / (sa + sb))
                                                        : arma::rowvec((Cm.row(a) + Cm.row(b)) / 2);
                Cm.row(a) = merged;
                sizes[a] = sa + sb;
                Cm.shed_row(b);
                sizes.shed_row(b);
                sources[a].reset();
                sources.erase(sources.begin() + std::ptrdiff_t(b));
                startOriginal.row(a) = kmOriginal(merged, origin, xs.factor());
                startOriginal.shed_row(b);
            }
            if (r == ResultOk)
                r = kmLloyd(Xp, Cm, params, metric, ctx, run, std::move(sources));
            progress.step(QCoreApplication::translate("KVB::KMeans", "Clustering from the merged centroids"));
        }
        if (r != ResultOk)
            return fail(r == ResultCancelled ? cancelledMessage() : result.message, r);
        result.xScaler = xs;
        result.origin = origin;
        result.metric = std::move(metric);
        result.labels = run.labels;
        result.centroidsPreprocessed = run.C;
        result.centroids = startOriginal;
        for (arma::uword c = 0; c < run.C.n_rows; ++c)
            if (!run.sources[c].is_empty())
                result.centroids.row(c) = kmMean(X, run.sources[c]);
        result.distances = run.D;
        result.clusterSizes.set_size(k);
        result.withinSum.set_size(k);
        for (int c = 0; c < k; ++c) {
            const arma::uvec members = arma::find(run.labels == arma::uword(c));
            result.clusterSizes[c] = members.n_elem;
            result.withinSum[c] = 0;
            for (arma::uword i : members)
                result.withinSum[c] += run.D(i, c);
        }
        result.totalWithin = arma::accu(result.withinSum);
        result.iterations = run.iterations;
        result.converged = run.converged;
        result.parameters = params;
        result.message.clear();
        if (!run.converged)
            result.warning = QCoreApplication::translate(
                                 "KVB::KMeans", "K-means stopped at its maximum number of iterations (%1) before "
                                                "the clusters settled: samples still changed clusters on the last "
                                                "pass. A larger maximum lets it finish.")
                                 .arg(params.maxIterations);
        return result.status = ResultOk;
    });
}

Result predictKMeans(const KMeansResult& model, const arma::mat& Xnew, arma::uvec& labels, arma::mat& distances,
                     QString& message)
{
    if (model.status != ResultOk) {
        message = QCoreApplication::translate("KVB::KMeans", "The model was not built.");
        return ResultError;
    }
    if (Xnew.n_cols != model.centroids.n_cols) {
        message = QCoreApplication::translate("KVB::KMeans", "The new samples have %1 variables; the model has %2.")
                      .arg(Xnew.n_cols)
                      .arg(model.centroids.n_cols);
        return ResultDataMismatch;
    }
    if (cluCheckFinite(Xnew, message) != ResultOk)
        return ResultError;
    const ComputeContext ctx{model.parameters.threads, model.parameters.control, &message};
    return ctx.guarded([&]() -> Result {
        // Measured as the samples clustered were; a model without an
        // origin took them from its centre.
        const arma::mat Q = model.origin.n_elem == Xnew.n_cols
                                ? kmMeasured(Xnew, model.origin, model.xScaler.factor())
                                : model.xScaler.apply(Xnew);
        const Result r = cluCrossDistances(Q, model.centroidsPreprocessed,
                                           model.parameters.distance, model.parameters.P, model.metric, ctx,
                                           distances);
        if (r != ResultOk)
            return r;
        labels.set_size(Xnew.n_rows);
        for (arma::uword i = 0; i < Xnew.n_rows; ++i)
            labels[i] = distances.row(i).index_min();
        return ResultOk;
    });
}

} // namespace KMeans

} // namespace KVB
