/*
 * Builds K-nearest-neighbour classifications, K-means clusterings and hierarchical cluster trees
 * on shared input checks and one shared distance routine. A fit checks its input, learns the
 * centring and scaling, works on distances between preprocessed samples and fills a result with
 * status ResultOk; a failed check resets that result and leaves a code and a message. The predict
 * functions need a successful result, because they reuse its scaler and its stored samples or
 * centroids. Long loops poll the caller's control record, and the fits report to a StepProgress
 * whose total has to match the steps they make.
 */
#include "algorithms/classify/Clustering.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <new>
#include <numeric>
#include <random>
#include <thread>

#include "algorithms/ResultText.h"
#include "algorithms/StepProgress.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {

namespace {

// Holds the calling thread while the run is paused and looks again every 20 ms, so a cancel also
// ends a pause. Without a control record the answer is always no.
bool cluCancelled(const KVB_OrvaneDLL_Control_Data* control)
{
    if (!control)
        return false;
    while (control->isPaused() && !control->isCancelled())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return control->isCancelled();
}

// Goes down the columns, the order in which Armadillo stores them. With bad values in row 5 of
// column 1 and row 1 of column 2, the message names row 5, column 1.
Result cluCheckFinite(const arma::mat& X, QString& message)
{
    if (X.n_rows == 0 || X.n_cols == 0) {
        message = QStringLiteral("No data: X has no samples or no variables.");
        return ResultError;
    }
    for (arma::uword j = 0; j < X.n_cols; ++j)
        for (arma::uword i = 0; i < X.n_rows; ++i)
            if (!std::isfinite(X(i, j))) {
                message = QStringLiteral("Row %1, column %2 of the data is NaN; only finite values can be processed.")
                              .arg(i + 1).arg(j + 1);
                return ResultError;
            }
    return ResultOk;
}

Result cluCheckDistance(Gfun::Distance_Type type, int P, QString& message)
{
    if (int(type) < 0 || int(type) > 15) {
        message = QStringLiteral("Unknown distance code %1.").arg(int(type));
        return ResultError;
    }
    // P is checked for the Minkowski distance alone; with the other codes any value passes.
    if (type == Gfun::Minkowski && P <= 0) {
        message = QStringLiteral("The Minkowski distance needs P > 0 (it is %1).").arg(P);
        return ResultError;
    }
    return ResultOk;
}

// Distances of the rows of Q (queries) to the rows of R: direct for the
// Euclidean pair, otherwise the block of pdist over the stacked rows.
Result cluCrossDistances(const arma::mat& Q, const arma::mat& R, Gfun::Distance_Type type, int P,
                         const ComputeContext& ctx, arma::mat& D)
{
    if (type == Gfun::Euclidean || type == Gfun::SquaredEuclidean) {
        // Of Q / s and R / s (s a common power of two near their size, exact)
        // where the squares could leave the range of a double, scaled back.
        double s = std::max(ModelStats::powerOfTwoScale(Q), ModelStats::powerOfTwoScale(R));
        // Within this range the data are used as they are and no copy is made: squares of numbers
        // near 2^400 are near 2^800, well below the double limit of about 2^1024.
        if (s <= 0x1p400 && s >= 0x1p-400)
            s = 1.0;
        arma::mat Qcopy, Rcopy;
        if (s != 1.0) {
            Qcopy = Q / s;
            Rcopy = R / s;
        }
        const arma::mat& Qs = s != 1.0 ? Qcopy : Q;
        const arma::mat& Rs = s != 1.0 ? Rcopy : R;
        const arma::vec q2 = arma::sum(arma::square(Qs), 1);
        const arma::rowvec r2 = arma::sum(arma::square(Rs), 1).t();
        // Uses |q - r|² = |q|² + |r|² - 2 q·r, so one matrix product does most of the work. For q
        // = (1, 2) and r = (4, 6) this is 5 + 52 - 32 = 25, a distance of 5.
        D = -2.0 * Qs * Rs.t();
        D.each_col() += q2;
        D.each_row() += r2;
        // Rounding can leave a tiny negative number for equal or nearly equal rows, and its square
        // root would be NaN.
        D.transform([](double v) { return v < 0 ? 0.0 : v; });
        if (type == Gfun::Euclidean)
            D = arma::sqrt(D);
        // Distances of rows divided by s come out divided by s, squared ones by s², which is why
        // the degree of the distance is passed along.
        if (!ModelStats::scaleBack(D, s, Gfun::distanceDegree(type)))
            return ctx.fail(ModelStats::magnitudeMessage());
        return ResultOk;
    }
    arma::mat all;
    const Result r = Gfun::pdist(arma::join_cols(Q, R), arma::Col<int>(), all, type, P, 0, ctx);
    if (r != ResultOk)
        return r;
    // Takes the block with queries as rows and references as columns. With 2 queries and 3
    // references that is rows 0 to 1 and columns 2 to 4 of a 5 x 5 matrix, so memory grows with
    // the square of both counts together.
    D = all.submat(0, Q.n_rows, Q.n_rows - 1, all.n_cols - 1);
    return ResultOk;
}

} // namespace

// ---------------------------------------------------------------- KNN
namespace KNN {

namespace {

// Votes of the K = 1..maxK nearest references for one query; out(k-1) the class.
void knnVote(const arma::rowvec& d, const arma::vec& refClasses, const arma::vec& classes,
             const arma::vec& classWeight, const KnnParameters& p, arma::rowvec& out)
{
    // The stable sort keeps equally distant references in their stored order, which makes the vote
    // repeatable.
    const arma::uvec order = arma::stable_sort_index(d.t());
    const arma::uword C = classes.n_elem;
    const int maxK = std::min<int>(p.maxK, int(d.n_elem));
    // Position of each reference's class within classes. The binary search needs classes in
    // ascending order and each reference class present in it exactly, so callers pass rounded
    // values.
    arma::uvec classOf(d.n_elem);
    for (arma::uword i = 0; i < d.n_elem; ++i)
        classOf[i] = arma::uword(std::lower_bound(classes.begin(), classes.end(), refClasses[i]) - classes.begin());
    for (int K = 1; K <= p.maxK; ++K) {
        // A K above the number of references votes with all of them.
        const int k = std::min(K, maxK);
        arma::vec votes(C, arma::fill::zeros);
        bool anyZero = false;
        // The reciprocal of a zero distance would be infinite. If one of the k nearest lies at 0,
        // the references at 0 vote with weight 1 and the others with 0.
        if (p.distanceWeight == DistanceWeightReciprocal)
            for (int t = 0; t < k; ++t)
                anyZero = anyZero || d[order[arma::uword(t)]] == 0.0;
        for (int t = 0; t < k; ++t) {
            const arma::uword r = order[arma::uword(t)];
            double w = 1.0;
            if (p.distanceWeight == DistanceWeightReciprocal)
                w = anyZero ? (d[r] == 0.0 ? 1.0 : 0.0) : 1.0 / d[r];
            // With class weights of 1 and reciprocal distances, one neighbour of class 1 at 0.5
            // and two of class 2 at 1 give 2 votes each, and the tie goes to class 1.
            w *= classWeight[classOf[r]];
            votes[classOf[r]] += w;
        }
        out[K - 1] = classes[votes.index_max()];   // first maximum: the smaller class
    }
}

} // namespace

// Classifies the calibration samples for every K up to maxK from one distance matrix, does the
// same for each cross-validation segment if a segment vector is given, and picks the K with the
// lowest error rate.
Result fitKnn(const arma::mat& X, const arma::vec& y, const KnnParameters& params, KnnResult& result)
{
    result = KnnResult();
    const ComputeContext ctx{params.threads, params.control, &result.message};
    return ctx.guarded([&]() -> Result {
        QString msg;
        // Resets the result before storing text and code, so a failed fit leaves no half-filled
        // model behind.
        auto fail = [&](QString text, Result code = ResultError) {   // a copy: text may be result.message
            result = KnnResult();
            result.message = text;
            return result.status = code;
        };
        if (cluCheckFinite(X, msg) != ResultOk || cluCheckDistance(params.distance, params.P, msg) != ResultOk)
            return fail(msg);
        if (y.n_elem != X.n_rows)
            return fail(QStringLiteral("The class column has %1 values for %2 samples.").arg(y.n_elem).arg(X.n_rows));
        if (params.distanceWeight != DistanceWeightNone && params.distanceWeight != DistanceWeightReciprocal)
            return fail(QStringLiteral("Unknown distance weight code %1.").arg(int(params.distanceWeight)));
        if (params.sampleWeight != SampleWeightNone && params.sampleWeight != SampleWeightReciprocalClassSize)
            return fail(QStringLiteral("Unknown sample weight code %1.").arg(int(params.sampleWeight)));
        arma::vec classes;
        if (ClassStats::classesOf(y, classes, msg) != ResultOk)
            return fail(msg);
        // classesOf also accepts values slightly off an integer. Rounding makes them equal to the
        // entries of classes, which the exact comparisons and the search in knnVote rely on.
        const arma::vec yr = arma::round(y);
        const arma::uword n = X.n_rows;
        std::vector<arma::uvec> segments;
        arma::uword trainSize = n;
        if (!params.cvIndex.is_empty()) {
            if (params.cvIndex.n_elem != n)
                return fail(QStringLiteral("The segment vector has %1 entries for %2 samples.").arg(params.cvIndex.n_elem).arg(n));
            segments = Gfun::cvSegments(params.cvIndex);
            if (segments.size() < 2)
                return fail(QStringLiteral("A cross-validation needs at least two segments."));
            // K cannot exceed the samples left for training when the largest segment is out: 10
            // samples in segments of 4, 3 and 3 allow a maxK of 6.
            arma::uword largest = 0;
            for (const arma::uvec& s : segments)
                largest = std::max(largest, s.n_elem);
            trainSize = n - largest;
        }
        if (params.maxK < 1 || arma::uword(params.maxK) > trainSize)
            return fail(QStringLiteral("The maximum K must lie in 1..%1 (the samples outside the largest segment); "
                                       "it is %2.").arg(trainSize).arg(params.maxK));
        // Evens out classes of unequal size. With 10 and 40 samples a vote counts 0.1 and 0.025,
        // so 2 neighbours of the first class (0.2) beat 7 of the second (0.175). A class that lies
        // wholly in the left-out segment has no references and gets 0 instead of a division by
        // zero.
        auto weightsOf = [&](const arma::vec& refClasses) {
            arma::vec w(classes.n_elem, arma::fill::ones);
            if (params.sampleWeight == SampleWeightReciprocalClassSize)
                for (arma::uword c = 0; c < classes.n_elem; ++c) {
                    const double count = double(arma::accu(refClasses == classes[c]));
                    w[c] = count > 0 ? 1.0 / count : 0.0;
                }
            return w;
        };
        CDataPretreat::CenterScaler xs;
        if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk)
            return fail(msg);
        // Steps: the calibration samples, then one per cross-validation segment.
        StepProgress progress(params.progress, params.progressContext, 1 + int(segments.size()));
        const QString wholeSet = QStringLiteral("Classification of all calibration samples");
        progress.step(wholeSet, 0);
        const arma::mat Xp = xs.apply(X);
        arma::mat D;
        // Each sample is measured against all calibration samples, itself included, so these
        // figures describe the fit. Only the segments below judge samples that were kept out.
        Result r = cluCrossDistances(Xp, Xp, params.distance, params.P, ctx, D);
        if (r != ResultOk)
            return fail(result.message, r);
        arma::mat fitPred(n, params.maxK);
        {
            const arma::vec w = weightsOf(yr);
            arma::rowvec out(params.maxK);
            for (arma::uword i = 0; i < n; ++i) {
                knnVote(D.row(i), yr, classes, w, params, out);
                fitPred.row(i) = out;
            }
        }
        result.calibration = ClassStats::summarise(yr, classes, fitPred, {});
        progress.step(wholeSet);
        arma::vec crit = result.calibration.errors;
        if (!segments.empty()) {
            arma::mat cvPred(n, params.maxK);
            for (size_t s = 0; s < segments.size(); ++s) {
                const arma::uvec& out = segments[s];
                if (cluCancelled(params.control))
                    return fail(cancelledMessage(), ResultCancelled);
                // Left-out rows are marked 0, so find() returns the others in ascending order and
                // distance ties are settled as in the full set.
                arma::uvec mask(n, arma::fill::ones);
                mask.elem(out).zeros();
                const arma::uvec in = arma::find(mask);
                // A new scaler is fitted to the training rows alone. Using xs would let the
                // left-out samples influence their own prediction.
                CDataPretreat::CenterScaler sx;
                if (sx.fit(X.rows(in), params.center, params.scale, params.xWeights, msg) != ResultOk)
                    return fail(msg);
                arma::mat Ds;
                r = cluCrossDistances(sx.apply(X.rows(out)), sx.apply(X.rows(in)), params.distance, params.P, ctx, Ds);
                if (r != ResultOk)
                    return fail(result.message, r);
                const arma::vec yin = yr.elem(in);
                const arma::vec w = weightsOf(yin);
                arma::rowvec o(params.maxK);
                for (arma::uword k = 0; k < out.n_elem; ++k) {
                    // Row k of Ds belongs to sample out[k], so the votes are written back to that
                    // sample's row and cvPred keeps the order of yr.
                    knnVote(Ds.row(k), yin, classes, w, params, o);
                    cvPred.row(out[k]) = o;
                }
                progress.step(QStringLiteral("Cross-validation segment %1 of %2").arg(s + 1).arg(segments.size()));
            }
            result.validation = ClassStats::summarise(yr, classes, cvPred, {});
            crit = result.validation.errors;
        }
        // Column 0 stands for K = 1, hence the added 1. Error rates of 0.2, 0.1 and 0.1 have their
        // first minimum at position 1 and give K = 2.
        result.bestK = int(crit.index_min()) + 1;   // first minimum: the smallest K
        result.parameters = params;
        result.xScaler = xs;
        // Stored already preprocessed: a prediction must apply xScaler to the new samples only.
        result.trainingData = Xp;
        result.trainingClasses = yr;
        result.classes = classes;
        result.message.clear();
        return result.status = ResultOk;
    });
}

// Measures the scaled new samples against the stored training samples and takes the vote for one
// K. The control pointer given at the fit is used again here, so it must still be valid or null.
Result predictKnn(const KnnResult& model, const arma::mat& Xnew, int K, arma::vec& classes, QString& message)
{
    if (model.status != ResultOk) {
        message = QStringLiteral("The model was not built.");
        return ResultError;
    }
    if (Xnew.n_cols != model.trainingData.n_cols) {
        message = QStringLiteral("The new samples have %1 variables; the model has %2.")
                      .arg(Xnew.n_cols).arg(model.trainingData.n_cols);
        return ResultDataMismatch;
    }
    if (K < 1 || K > model.parameters.maxK) {
        message = QStringLiteral("K must lie in 1..%1.").arg(model.parameters.maxK);
        return ResultError;
    }
    if (cluCheckFinite(Xnew, message) != ResultOk)
        return ResultError;
    const ComputeContext ctx{model.parameters.threads, model.parameters.control, &message};
    return ctx.guarded([&]() -> Result {
        arma::mat D;
        const Result r = cluCrossDistances(model.xScaler.apply(Xnew), model.trainingData, model.parameters.distance,
                                           model.parameters.P, ctx, D);
        if (r != ResultOk)
            return r;
        arma::vec w(model.classes.n_elem, arma::fill::ones);
        // The count cannot be zero, since classesOf refused classes with fewer than two samples at
        // the fit.
        if (model.parameters.sampleWeight == SampleWeightReciprocalClassSize)
            for (arma::uword c = 0; c < w.n_elem; ++c)
                w[c] = 1.0 / double(arma::accu(model.trainingClasses == model.classes[c]));
        classes.set_size(Xnew.n_rows);
        arma::rowvec o(model.parameters.maxK);
        for (arma::uword i = 0; i < Xnew.n_rows; ++i) {
            // The vote fills one entry for each K up to maxK, so o needs that length although a
            // single entry is kept.
            knnVote(D.row(i), model.trainingClasses, model.classes, w, model.parameters, o);
            classes[i] = o[K - 1];
        }
        return ResultOk;
    });
}

} // namespace KNN

// ---------------------------------------------------------------- K-means
namespace KMeans {

namespace {

// State at the end of a K-means run: centroids, each sample's centroid row, and the
// sample-to-centroid distances of the last assignment. After convergence the three belong
// together, because the loop ends before the centroids are computed again.
struct KmRun
{
    arma::mat C;
    arma::uvec labels;
    arma::mat D;
    int iterations = 0;
    bool converged = false;
};

// Lloyd iterations from the centroids C (preprocessed space).
Result kmLloyd(const arma::mat& Xp, arma::mat C, const KMeansParameters& p, const ComputeContext& ctx, KmRun& run)
{
    const arma::uword n = Xp.n_rows, k = C.n_rows;
    // The start value k is not a valid label, so the first assignment always differs from it and
    // cannot pass for convergence.
    arma::uvec labels(n);
    labels.fill(k);   // nothing assigned yet
    arma::mat D;
    run.converged = false;
    int it = 0;
    for (; it < std::max(1, p.maxIterations); ++it) {
        if (cluCancelled(p.control))
            return ResultCancelled;
        const Result r = cluCrossDistances(Xp, C, p.distance, p.P, ctx, D);
        if (r != ResultOk)
            return r;
        arma::uvec next(n);
        for (arma::uword i = 0; i < n; ++i) {
            const arma::rowvec d = D.row(i);
            arma::uword best = 0;
            // Ties stay with the lower centroid number. The second test replaces a NaN by the
            // first real distance; without it a NaN at centroid 0 would win, since comparisons
            // with NaN are false.
            for (arma::uword c = 1; c < k; ++c)
                if (d[c] < d[best] || (std::isnan(d[best]) && !std::isnan(d[c])))
                    best = c;
            next[i] = best;
        }
        if (!p.allowEmptyClusters) {
            // An empty cluster takes the sample farthest from its own centroid.
            for (arma::uword c = 0; c < k; ++c) {
                if (arma::any(next == c))
                    continue;
                arma::uword far = 0;
                double farD = -1;
                for (arma::uword i = 0; i < n; ++i) {
                    const double v = D(i, next[i]);
                    // The donor cluster must hold more than one sample, so filling one gap opens
                    // no other. As k is at most n, an empty cluster means that another holds two
                    // or more. A sample just moved is alone in its cluster and is not moved again
                    // in this pass.
                    if (v > farD && arma::accu(next == next[i]) > 1) {
                        farD = v;
                        far = i;
                    }
                }
                next[far] = c;
            }
        }
        // Compared after the empty clusters are filled. Unchanged labels would give the same means
        // again, so another pass would change nothing.
        const bool same = arma::all(next == labels);
        labels = next;
        if (same) {
            run.converged = true;
            break;
        }
        for (arma::uword c = 0; c < k; ++c) {
            const arma::uvec members = arma::find(labels == c);
            // The mean is used whatever the distance measure. A cluster without members keeps its
            // old centroid.
            if (!members.is_empty())
                C.row(c) = arma::mean(Xp.rows(members), 0);
        }
    }
    run.C = C;
    run.labels = labels;
    run.D = D;
    // A break leaves the current pass uncounted: convergence in the third pass has it = 2 and
    // reports 3. At the limit, it already equals the number of passes.
    run.iterations = it + (run.converged ? 1 : 0);
    return ResultOk;
}

// Adds up each sample's distance to its own centroid, in the unit of the chosen distance, so the
// sum is of squares only with a squared measure.
double kmWithin(const KmRun& run)
{
    double s = 0;
    for (arma::uword i = 0; i < run.labels.n_elem; ++i)
        if (run.labels[i] < run.D.n_cols)
            s += run.D(i, run.labels[i]);
    return s;
}

// Takes k different rows as starting centroids; k must not exceed the number of rows. It advances
// the shared generator by k draws, so whatever is drawn afterwards depends on this call.
arma::mat kmRandomStart(const arma::mat& Xp, arma::uword k, std::mt19937& rng)
{
    std::vector<arma::uword> idx(Xp.n_rows);
    std::iota(idx.begin(), idx.end(), 0);
    // Partial Fisher-Yates with our own draws: the same on every platform.
    for (arma::uword i = 0; i < k; ++i) {
        // Chooses among the rows not used yet: with 10 rows and i = 3 the remainder is 0 to 6 and
        // j lies in 3..9. The C++ standard fixes the output of mt19937, but not that of the
        // library's distributions.
        const arma::uword j = i + arma::uword(rng() % (Xp.n_rows - i));
        std::swap(idx[i], idx[j]);
    }
    arma::mat C(k, Xp.n_cols);
    for (arma::uword i = 0; i < k; ++i)
        C.row(i) = Xp.row(idx[i]);
    return C;
}

// Refined start (Bradley & Fayyad (1998), Proc. 15th ICML, 91): cluster J
// random sub-samples, then cluster the pooled J k centroids from each
// solution in turn; the solution of least distortion on the pool starts
// the real run.
Result kmRefinedStart(const arma::mat& Xp, arma::uword k, const KMeansParameters& p, const ComputeContext& ctx,
                      std::mt19937& rng, StepProgress& progress, arma::mat& start)
{
    const arma::uword n = Xp.n_rows;
    // percentage is a fraction: 0.1 of 200 samples gives 20. At least k rows are taken, because
    // the random start has to find k different ones among them.
    const arma::uword m = std::max<arma::uword>(k, arma::uword(std::lround(p.percentage * double(n))));
    std::vector<arma::mat> solutions;
    arma::mat pool;
    for (int j = 0; j < std::max(1, p.runningTimes); ++j) {
        std::vector<arma::uword> idx(n);
        std::iota(idx.begin(), idx.end(), 0);
        // The sub-sample is drawn before its starting centroids, from the same generator. Swapping
        // the two would change the outcome for a given seed.
        for (arma::uword i = 0; i < m; ++i)
            std::swap(idx[i], idx[i + arma::uword(rng() % (n - i))]);
        arma::mat sub(m, Xp.n_cols);
        for (arma::uword i = 0; i < m; ++i)
            sub.row(i) = Xp.row(idx[i]);
        KmRun run;
        const Result r = kmLloyd(sub, kmRandomStart(sub, k, rng), p, ctx, run);
        if (r != ResultOk)
            return r;
        solutions.push_back(run.C);
        // The pool grows by k rows each time: 10 sub-samples with 3 clusters give 30 rows.
        pool = arma::join_cols(pool, run.C);
        progress.step(QStringLiteral("Refined start: sub-sample %1 of %2").arg(j + 1).arg(std::max(1, p.runningTimes)));
    }
    double best = arma::datum::inf;
    for (const arma::mat& s : solutions) {
        KmRun run;
        // All solutions are tried on the same pool, which makes their distortions comparable. The
        // centroids kept are those reached on the pool, not the solution the run began with; on a
        // tie the earlier one stays.
        const Result r = kmLloyd(pool, s, p, ctx, run);
        if (r != ResultOk)
            return r;
        const double w = kmWithin(run);
        if (w < best) {
            best = w;
            start = run.C;
        }
        progress.step(QStringLiteral("Refined start: clustering of the pooled centroids"));
    }
    return ResultOk;
}

} // namespace

// Takes its starting centroids from the caller, else from the refined start, else from random
// samples, and iterates over all samples from there. With over-clustering it begins with more
// clusters, merges the nearest centroids down to the wanted number and iterates once more.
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
            return fail(QStringLiteral("The number of clusters must lie in 1..%1; it is %2.").arg(n).arg(k));
        // Written as a negated range so that a NaN factor is refused as well.
        if (!(params.overClustering >= 1.0 && params.overClustering <= 5.0))
            return fail(QStringLiteral("The over-clustering factor must lie in 1..5."));
        // lround takes halves away from zero: 3 clusters with a factor of 1.5 give 4.5 and start
        // as 5. A factor of 1 starts with k, and the merging is skipped.
        const arma::uword kStart = arma::uword(std::lround(k * params.overClustering));
        if (kStart > n)
            return fail(QStringLiteral("Over-clustering asks for %1 clusters of %2 samples.").arg(kStart).arg(n));
        if (params.maxIterations < 1)
            return fail(QStringLiteral("The maximum number of iterations must be at least 1."));
        if (params.refinedStart && !params.useInitialCentroids) {
            if (!(params.percentage >= 0.0001 && params.percentage <= 1.0))
                return fail(QStringLiteral("The sub-sample fraction must lie in 0.0001..1."));
            // A sub-sample needs more samples than clusters, not just as many: 0.1 of 50 samples
            // is 5, enough for 4 starting clusters but not for 5.
            if (arma::uword(std::lround(params.percentage * double(n))) <= kStart)
                return fail(QStringLiteral("A sub-sample of %1 % of %2 samples holds too few samples for %3 clusters.")
                                .arg(params.percentage * 100).arg(n).arg(kStart));
            if (params.runningTimes < 1)
                return fail(QStringLiteral("The refined start needs at least one sub-sampling."));
        }
        CDataPretreat::CenterScaler xs;
        if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk)
            return fail(msg);
        const arma::mat Xp = xs.apply(X);
        // All random choices of the fit draw from this generator, so the same data, parameters and
        // seed pick the same samples.
        std::mt19937 rng(params.seed);
        // Steps: each run of the refined start on its sub-sample and on the
        // pooled centroids, the clustering of all samples and, after
        // over-clustering, the clustering from the merged centroids.
        const bool refined = params.refinedStart && !params.useInitialCentroids;
        StepProgress progress(params.progress, params.progressContext,
                              (refined ? 2 * std::max(1, params.runningTimes) : 0) + 1 + (kStart > arma::uword(k) ? 1 : 0));
        progress.step(QStringLiteral("Clustering"), 0);
        arma::mat C;
        if (params.useInitialCentroids) {
            // With over-clustering the caller has to give kStart centroids, not k. They are in the
            // units of X and go through the same scaler as the samples.
            if (params.initialCentroids.n_rows != kStart || params.initialCentroids.n_cols != X.n_cols)
                return fail(QStringLiteral("The initial centroids must be %1 rows of %2 values.").arg(kStart).arg(X.n_cols));
            if (cluCheckFinite(params.initialCentroids, msg) != ResultOk)
                return fail(QStringLiteral("Initial centroids: %1").arg(msg));
            C = xs.apply(params.initialCentroids);
        } else if (params.refinedStart) {
            const Result r = kmRefinedStart(Xp, kStart, params, ctx, rng, progress, C);
            if (r != ResultOk)
                return fail(r == ResultCancelled ? cancelledMessage() : result.message, r);
        } else {
            C = kmRandomStart(Xp, kStart, rng);
        }
        KmRun run;
        Result r = kmLloyd(Xp, C, params, ctx, run);
        progress.step(QStringLiteral("Clustering of all samples"));
        if (r == ResultOk && kStart > arma::uword(k)) {
            // Merge the two nearest centroids (weighted by their sizes) until k remain.
            arma::mat Cm = run.C;
            arma::vec sizes(kStart);
            for (arma::uword c = 0; c < kStart; ++c)
                sizes[c] = double(arma::accu(run.labels == c));
            while (Cm.n_rows > arma::uword(k)) {
                arma::mat Dc;
                r = cluCrossDistances(Cm, Cm, params.distance, params.P, ctx, Dc);
                if (r != ResultOk)
                    break;
                // Without infinity on the diagonal, each centroid would be found nearest to
                // itself.
                Dc.diag().fill(arma::datum::inf);
                const arma::uword at = Dc.index_min();
                // The position counts down the columns, so the remainder is the row and the
                // quotient the column: 9 in a 4 x 4 matrix is row 1, column 2. The lower index
                // becomes a, so removing row b leaves row a where it is.
                const arma::uword a = std::min(at % Dc.n_rows, at / Dc.n_rows), b = std::max(at % Dc.n_rows, at / Dc.n_rows);
                // The weighted centroid is the mean of all samples of both clusters: 3 samples at
                // 10 and 1 at 14 give 11. Two empty clusters have no weight, so their midpoint is
                // used instead of dividing by zero.
                const double sa = sizes[a], sb = sizes[b];
                const arma::rowvec merged = sa + sb > 0 ? arma::rowvec((Cm.row(a) * sa + Cm.row(b) * sb) / (sa + sb))
                                                        : arma::rowvec((Cm.row(a) + Cm.row(b)) / 2);
                Cm.row(a) = merged;
                sizes[a] = sa + sb;
                Cm.shed_row(b);
                sizes.shed_row(b);
            }
            // The merged centroids are only a new start. This run assigns all samples again and
            // replaces the first one in run, so the iterations and convergence reported are its
            // own.
            if (r == ResultOk)
                r = kmLloyd(Xp, Cm, params, ctx, run);
            progress.step(QStringLiteral("Clustering from the merged centroids"));
        }
        // kmLloyd returns the cancel code without a text, so the text is supplied here. For other
        // failures it is taken from result.message, which the compute context points to.
        if (r != ResultOk)
            return fail(r == ResultCancelled ? cancelledMessage() : result.message, r);
        result.xScaler = xs;
        result.labels = run.labels;
        // Centroids are kept twice: preprocessed for measuring new samples, and turned back to the
        // units of X.
        result.centroidsPreprocessed = run.C;
        result.centroids = xs.unapply(run.C);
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
        return result.status = ResultOk;
    });
}

// Assigns each new sample to the nearest fitted centroid without moving any centroid. distances
// gets a row per sample and a column per cluster; on a tie the lower cluster number wins.
Result predictKMeans(const KMeansResult& model, const arma::mat& Xnew, arma::uvec& labels, arma::mat& distances,
                     QString& message)
{
    if (model.status != ResultOk) {
        message = QStringLiteral("The model was not built.");
        return ResultError;
    }
    if (Xnew.n_cols != model.centroids.n_cols) {
        message = QStringLiteral("The new samples have %1 variables; the model has %2.")
                      .arg(Xnew.n_cols).arg(model.centroids.n_cols);
        return ResultDataMismatch;
    }
    if (cluCheckFinite(Xnew, message) != ResultOk)
        return ResultError;
    const ComputeContext ctx{model.parameters.threads, model.parameters.control, &message};
    return ctx.guarded([&]() -> Result {
        const Result r = cluCrossDistances(model.xScaler.apply(Xnew), model.centroidsPreprocessed,
                                           model.parameters.distance, model.parameters.P, ctx, distances);
        if (r != ResultOk)
            return r;
        labels.set_size(Xnew.n_rows);
        for (arma::uword i = 0; i < Xnew.n_rows; ++i)
            labels[i] = distances.row(i).index_min();
        return ResultOk;
    });
}

} // namespace KMeans

// ---------------------------------------------------------------- HCA
namespace HCA {

// Joins two clusters at a time, n - 1 times, into a binary tree. Single linkage goes through a
// spanning tree, complete, average and Ward linkage through nearest-neighbour chains, and median
// linkage through a search for the closest pair at each step; all of them store their merges with
// record.
Result fitHca(const arma::mat& X, const HcaParameters& params, HcaResult& result)
{
    result = HcaResult();
    const ComputeContext ctx{params.threads, params.control, &result.message};
    return ctx.guarded([&]() -> Result {
        QString msg;
        auto fail = [&](QString text, Result code = ResultError) {   // a copy: text may be result.message
            result = HcaResult();
            result.message = text;
            return result.status = code;
        };
        const bool ward = params.linkage == WardLinkage;
        // The Ward update below works on squared Euclidean distances, so the distance set in the
        // parameters is ignored for it and its heights are on the squared scale.
        const Gfun::Distance_Type type = ward ? Gfun::SquaredEuclidean : params.distance;
        if (cluCheckFinite(X, msg) != ResultOk || cluCheckDistance(type, params.P, msg) != ResultOk)
            return fail(msg);
        if (int(params.linkage) < 0 || int(params.linkage) > 4)
            return fail(QStringLiteral("Unknown linkage code %1.").arg(int(params.linkage)));
        const arma::uword n = X.n_rows;
        if (n < 2)
            return fail(QStringLiteral("Clustering needs at least two samples."));
        CDataPretreat::CenterScaler xs;
        if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk)
            return fail(msg);
        // Steps: the distances between the samples, then the merges.
        StepProgress progress(params.progress, params.progressContext, 2);
        progress.step(QStringLiteral("Distances between samples"), 0);
        const arma::mat Xp = xs.apply(X);
        arma::mat D;
        Result r = type == Gfun::Euclidean || type == Gfun::SquaredEuclidean
                       ? cluCrossDistances(Xp, Xp, type, params.P, ctx, D)
                       : Gfun::pdist(Xp, arma::Col<int>(), D, type, params.P, 0, ctx);
        if (r != ResultOk)
            return fail(result.message, r);
        D = arma::symmatl(D);   // both triangles alike: the merges read whole columns
        D.diag().zeros();
        // Comparisons with NaN are false, so the searches for a minimum below would quietly pass
        // over such pairs.
        if (!D.is_finite())
            return fail(QStringLiteral("The distance is undefined (NaN) for some pairs of samples; choose another "
                                       "distance measure."));
        // The linkage runs on D / s (s a power of two, exact), so that the
        // median linkage's squares neither overflow nor underflow; every
        // linkage is homogeneous in D, and the heights are scaled back.
        const double dScale = ModelStats::normalise(D);
        progress.step(QStringLiteral("Merging clusters"));

        // Nodes 0 to n - 1 are the samples, and n + step is the cluster made in that step. With 4
        // samples the merges are nodes 4, 5 and 6, and 6 is the root. The vector is not resized
        // afterwards, so references into it stay valid.
        result.nodes.assign(2 * n - 1, HcaTreeNode());
        for (arma::uword i = 0; i < n; ++i)
            result.nodes[i].samples = {i};
        result.linkage.set_size(n - 1, 4);
        // Children must be recorded before their parent, whose sample list is joined from theirs.
        // Listing the first child's samples before the second's keeps the samples of each cluster
        // side by side in the root's list.
        auto record = [&](arma::uword step, int first, int second, double h) {
            const int node = int(n + step);
            HcaTreeNode& t = result.nodes[size_t(node)];
            t.firstChild = first;
            t.secondChild = second;
            t.height = h;
            t.samples = result.nodes[size_t(first)].samples;
            t.samples.insert(t.samples.end(), result.nodes[size_t(second)].samples.begin(),
                             result.nodes[size_t(second)].samples.end());
            result.nodes[size_t(first)].parent = node;
            result.nodes[size_t(second)].parent = node;
            result.linkage(step, 0) = first;
            result.linkage(step, 1) = second;
            result.linkage(step, 2) = h;
            result.linkage(step, 3) = double(t.samples.size());
        };
        const QString cancelled = cancelledMessage();

        if (params.linkage != MedianLinkage) {
            // Single linkage is the minimum spanning tree (Prim); complete,
            // average and Ward are reducible, so nearest-neighbour chains find
            // the same merges. Both give the merges out of order: they are
            // sorted by height (stable) and numbered with a union-find.
            struct Merge { arma::uword x, y; double h; };
            std::vector<Merge> merges;
            merges.reserve(n - 1);
            if (params.linkage == SingleLinkage) {
                std::vector<char> inTree(n, 0);
                std::vector<double> best(n, arma::datum::inf);
                arma::uword x = 0;
                for (arma::uword k = 0; k + 1 < n; ++k) {
                    // Polls at every 64th merge, starting with the first, to keep the cost of
                    // polling small.
                    if ((k & 63) == 0 && cluCancelled(params.control))
                        return fail(cancelled, ResultCancelled);
                    inTree[x] = 1;
                    const double* dx = D.colptr(x);
                    double current = arma::datum::inf;
                    arma::uword y = x;
                    for (arma::uword i = 0; i < n; ++i) {
                        if (inTree[i])
                            continue;
                        // best[i] is the distance from sample i to the nearest sample in the tree.
                        // Only the sample added last can lower it, so one column per round is
                        // enough.
                        if (dx[i] < best[i])
                            best[i] = dx[i];
                        if (y == x || best[i] < current) {
                            current = best[i];
                            y = i;
                        }
                    }
                    // x is the sample added just before, not always the one nearest to y. With
                    // samples at 0, 2 and -3 the second entry is (1, 2) at height 3, although
                    // sample 2 is that near to sample 0. After the merge at height 2, samples 0
                    // and 1 share a cluster, so the tree is the same.
                    merges.push_back({x, y, current});
                    x = y;
                }
            } else {
                // Slot i holds a cluster of size[i] samples (0: merged away);
                // a merged pair lives on in the higher slot.
                std::vector<double> size(n, 1.0);
                std::vector<arma::uword> chain;
                chain.reserve(n);
                for (arma::uword k = 0; k + 1 < n; ++k) {
                    if ((k & 63) == 0 && cluCancelled(params.control))
                        return fail(cancelled, ResultCancelled);
                    // What earlier searches left on the chain stays valid, because with these
                    // linkages a merged cluster is no nearer to a third one than the nearer of its
                    // two parts was.
                    if (chain.empty()) {
                        arma::uword first = 0;
                        while (size[first] == 0)
                            ++first;
                        chain.push_back(first);
                    }
                    arma::uword x = 0, y = 0;
                    double current = 0;
                    // Goes from each cluster to its nearest neighbour until two are nearest to
                    // each other. Such a pair can be merged at once, even if a closer pair exists
                    // elsewhere.
                    for (;;) {
                        x = chain.back();
                        const bool hasPrev = chain.size() > 1;
                        // Starting from the previous member and asking for a strictly smaller
                        // distance lets a tie end the chain; otherwise equally distant clusters
                        // could lead it in a circle.
                        y = hasPrev ? chain[chain.size() - 2] : x;
                        current = hasPrev ? D(y, x) : arma::datum::inf;
                        const double* dx = D.colptr(x);
                        for (arma::uword i = 0; i < n; ++i)
                            if (size[i] != 0 && i != x && dx[i] < current) {
                                current = dx[i];
                                y = i;
                            }
                        if (hasPrev && y == chain[chain.size() - 2])
                            break;
                        chain.push_back(y);
                    }
                    chain.pop_back();
                    chain.pop_back();
                    // The merged cluster stays in the higher slot y, so a slot in use always
                    // contains the sample of the same number. The numbering after the sort relies
                    // on this when it looks up x and y as samples.
                    if (x > y)
                        std::swap(x, y);
                    const double nx = size[x], ny = size[y];
                    merges.push_back({x, y, current});
                    size[x] = 0;
                    size[y] = nx + ny;
                    double* dy = D.colptr(y);
                    const double* dxc = D.colptr(x);
                    for (arma::uword i = 0; i < n; ++i) {
                        const double ni = size[i];
                        if (ni == 0 || i == y)
                            continue;
                        const double dxi = dxc[i], dyi = dy[i];
                        double v = 0;
                        // Derives the distance to cluster i from the old distances alone. Average
                        // linkage with nx = 2, ny = 1 and distances 3 and 6 gives 12 / 3 = 4. For
                        // Ward, samples at 0, 1 and 3 have squared distances 1, 9 and 4; joining
                        // the first two gives (2 * 9 + 2 * 4 - 1) / 3 = 8.33 to the third.
                        switch (params.linkage) {
                        case CompleteLinkage: v = std::max(dxi, dyi); break;
                        case AverageLinkage: v = (nx * dxi + ny * dyi) / (nx + ny); break;
                        default: v = ((nx + ni) * dxi + (ny + ni) * dyi - ni * current) / (nx + ny + ni); break;
                        }
                        // Written to both column and row, because later searches read whole
                        // columns of either cluster.
                        dy[i] = v;
                        D(y, i) = v;
                    }
                }
            }
            // A merge is found after the merges it builds on. At equal heights the stable sort
            // keeps that order, so children get their node numbers before their parent.
            std::stable_sort(merges.begin(), merges.end(), [](const Merge& a, const Merge& b) { return a.h < b.h; });
            // Union-find over node numbers: a sample finds the node of its cluster.
            std::vector<arma::uword> up(2 * n - 1);
            std::iota(up.begin(), up.end(), arma::uword(0));
            // Climbs to the newest node that contains v, then links each node it passed directly
            // to that one, which shortens later climbs.
            auto find = [&](arma::uword v) {
                arma::uword root = v;
                while (up[root] != root)
                    root = up[root];
                while (up[v] != root) {
                    const arma::uword next = up[v];
                    up[v] = root;
                    v = next;
                }
                return root;
            };
            for (arma::uword step = 0; step + 1 < n; ++step) {
                // Turns the two samples into the nodes their clusters have become: if the first
                // merge of 4 samples joins 1 and 3, sample 3 is found in node 4 from then on.
                const arma::uword rx = find(merges[step].x), ry = find(merges[step].y);
                up[rx] = up[ry] = n + step;
                record(step, int(std::min(rx, ry)), int(std::max(rx, ry)), merges[step].h * dScale);
            }
            result.root = int(2 * n - 2);
            result.message.clear();
            progress.step(QStringLiteral("Merging clusters"));
            return result.status = ResultOk;
        }

        // Median linkage is not reducible: the closest pair is searched each
        // step, with every slot's nearest neighbour kept up to date.
        // Active clusters by slot; slot i holds node id[i] of size[i].
        std::vector<int> id(n);
        std::iota(id.begin(), id.end(), 0);
        std::vector<char> active(n, 1);
        std::vector<arma::uword> nn(n);
        std::vector<double> nnD(n);
        // Searches column i for its nearest active cluster; the lowest slot wins a tie. A slot
        // without any active partner points to itself at infinite distance.
        auto refresh = [&](arma::uword i) {
            nnD[i] = arma::datum::inf;
            nn[i] = i;
            const double* di = D.colptr(i);
            for (arma::uword j = 0; j < n; ++j)
                if (j != i && active[j] && di[j] < nnD[i]) {
                    nnD[i] = di[j];
                    nn[i] = j;
                }
        };
        for (arma::uword i = 0; i < n; ++i)
            refresh(i);
        for (arma::uword step = 0; step + 1 < n; ++step) {
            if ((step & 63) == 0 && cluCancelled(params.control))
                return fail(cancelled, ResultCancelled);
            // n stands for no slot found yet. The smallest stored neighbour distance gives the
            // closest pair without a search of the whole matrix.
            arma::uword a = n;
            for (arma::uword i = 0; i < n; ++i)
                if (active[i] && (a == n || nnD[i] < nnD[a]))
                    a = i;
            arma::uword b = nn[a];
            // Here the merged cluster takes the lower slot, unlike in the chains above.
            if (b < a)
                std::swap(a, b);
            const double h = D(a, b);
            for (arma::uword k = 0; k < n; ++k) {
                if (!active[k] || k == a || k == b)
                    continue;
                const double dak = D(k, a), dbk = D(k, b);
                // Distance from k to the midpoint of a and b: with a at 0, b at 2 and k at 5 it is
                // sqrt(12.5 + 4.5 - 1) = 4. Rounding, or distances that are not Euclidean, can
                // make the sum negative, hence the floor at 0.
                const double v = std::sqrt(std::max(0.0, 0.5 * dak * dak + 0.5 * dbk * dbk - 0.25 * h * h));
                D(a, k) = D(k, a) = v;
            }
            // Has to run before id[a] changes, as it needs the old node numbers. These merges are
            // not sorted: with median linkage a parent can lie lower than its child, and sorting
            // could put it first.
            record(step, std::min(id[a], id[b]), std::max(id[a], id[b]), h);
            // b must be inactive before the refreshes below, or they could choose it as a
            // neighbour again.
            active[b] = 0;
            id[a] = int(n + step);
            // Rows whose nearest neighbour was a or b look again; the others
            // only compare with the new cluster.
            for (arma::uword k = 0; k < n; ++k) {
                if (!active[k])
                    continue;
                if (k == a || nn[k] == a || nn[k] == b)
                    refresh(k);
                else if (D(k, a) < nnD[k]) {
                    nnD[k] = D(k, a);
                    nn[k] = a;
                }
            }
        }
        // The heights were recorded on the normalised scale, so the table and the nodes are both
        // multiplied back. The other linkages do this as each merge is recorded.
        result.linkage.col(2) *= dScale;
        for (HcaTreeNode& t : result.nodes)
            t.height *= dScale;
        result.root = int(2 * n - 2);
        result.message.clear();
        progress.step(QStringLiteral("Merging clusters"));
        return result.status = ResultOk;
    });
}

} // namespace HCA

} // namespace KVB
