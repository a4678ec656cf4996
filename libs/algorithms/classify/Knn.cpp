/*
 * Classifies samples by a vote of their nearest training samples, and picks the number of
 * neighbours K by the lowest error rate. The fit checks its input, preprocesses the samples,
 * measures them against each other and lets one voting routine classify each row of distances for
 * K = 1..maxK at once. With segments it repeats this per segment, with scaling, metric and class
 * weights taken from the other samples alone, and the errors of that pass choose K. The prediction
 * needs a successfully fitted model: it reuses the stored scaling, preprocessed training rows and
 * metric, and takes one column of the same vote.
 */
#include "algorithms/classify/Knn.h"

#include <QCoreApplication>

#include <algorithm>

#include "algorithms/classify/ClusteringCommon.h"
#include "algorithms/ResultText.h"
#include "algorithms/StepProgress.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/ModelStatistics.h"

namespace KVB {

namespace KNN {

namespace {

// Votes of the K = 1..maxK nearest references for one query; out(k-1) the class.
void knnVote(const arma::rowvec& d, const arma::vec& refClasses, const arma::vec& classes,
             const arma::vec& classWeight, const KnnParameters& p, arma::rowvec& out)
{
    // The sort must be stable: of equally distant references the lower index counts as nearer,
    // which makes the result repeatable.
    const arma::uvec order = arma::stable_sort_index(d.t());
    const arma::uword C = classes.n_elem;
    // With fewer references than p.maxK, the larger K repeat the vote of all references, so out is
    // filled to its end.
    const int maxK = std::min<int>(p.maxK, int(d.n_elem));
    arma::uvec classOf(d.n_elem);
    // The binary search needs classes in ascending order and holding every value of refClasses; a
    // missing value would give a wrong or out-of-range index.
    for (arma::uword i = 0; i < d.n_elem; ++i)
        classOf[i] = arma::uword(std::lower_bound(classes.begin(), classes.end(), refClasses[i]) - classes.begin());
    for (int K = 1; K <= p.maxK; ++K) {
        const int k = std::min(K, maxK);
        arma::vec votes(C, arma::fill::zeros);
        // An infinite 1/0 would hide how many neighbours voted, so once a neighbour lies at
        // distance 0 those at 0 get weight 1 and the others 0. Distances 0, 0.5 and 0.5 with K = 3
        // leave a single vote, even if the last two share another class.
        bool anyZero = false;
        if (p.distanceWeight == DistanceWeightReciprocal)
            for (int t = 0; t < k; ++t)
                anyZero = anyZero || d[order[arma::uword(t)]] == 0.0;
        for (int t = 0; t < k; ++t) {
            const arma::uword r = order[arma::uword(t)];
            double w = 1.0;
            if (p.distanceWeight == DistanceWeightReciprocal)
                w = anyZero ? (d[r] == 0.0 ? 1.0 : 0.0) : 1.0 / d[r];
            // The class weight multiplies the distance weight. With reciprocal class sizes of 8
            // and 2, two neighbours of the first class sum to 0.25 and one of the second gives
            // 0.5, so the second wins against the majority.
            w *= classWeight[classOf[r]];
            votes[classOf[r]] += w;
        }
        out[K - 1] = classes[votes.index_max()];   // first maximum: the smaller class
    }
}

} // namespace

Result fitKnn(const arma::mat& X, const arma::vec& y, const KnnParameters& params, KnnResult& result)
{
    result = KnnResult();
    // The context keeps the address of result.message, which stays valid when fail assigns a fresh
    // KnnResult to result. Failures of calls given ctx are therefore reported from result.message,
    // the others from msg.
    const ComputeContext ctx{params.threads, params.control, &result.message};
    return ctx.guarded([&]() -> Result {
        QString msg;
        // Resets the whole result, so that a failure at a late stage leaves no half-filled model
        // behind, only the message and the status.
        auto fail = [&](QString text, Result code = ResultError) {   // a copy: text may be result.message
            result = KnnResult();
            result.message = text;
            return result.status = code;
        };
        if (cluCheckFinite(X, msg) != ResultOk || cluCheckDistance(params.distance, params.P, msg) != ResultOk)
            return fail(msg);
        if (y.n_elem != X.n_rows)
            return fail(QCoreApplication::translate("KVB::KNN", "The class column has %1 values for %2 samples.")
                            .arg(y.n_elem)
                            .arg(X.n_rows));
        if (params.distanceWeight != DistanceWeightNone && params.distanceWeight != DistanceWeightReciprocal)
            return fail(QCoreApplication::translate("KVB::KNN", "Unknown distance weight code %1.")
                            .arg(int(params.distanceWeight)));
        if (params.sampleWeight != SampleWeightNone && params.sampleWeight != SampleWeightReciprocalClassSize)
            return fail(QCoreApplication::translate("KVB::KNN", "Unknown sample weight code %1.")
                            .arg(int(params.sampleWeight)));
        arma::vec classes;
        if (ClassStats::classesOf(y, classes, msg) != ResultOk)
            return fail(msg);
        // Classes are matched by exact comparison further on, so the rounded values are used from
        // here.
        const arma::vec yr = arma::round(y);
        const arma::uword n = X.n_rows;
        std::vector<arma::uvec> segments;
        arma::uword trainSize = n;
        if (!params.cvIndex.is_empty()) {
            if (params.cvIndex.n_elem != n)
                return fail(QCoreApplication::translate("KVB::KNN", "The segment vector has %1 entries for %2 samples.")
                                .arg(params.cvIndex.n_elem)
                                .arg(n));
            segments = Gfun::cvSegments(params.cvIndex);
            if (segments.size() < 2)
                return fail(QCoreApplication::translate("KVB::KNN", "A cross-validation needs at least two segments."));
            arma::uword largest = 0;
            for (const arma::uvec& s : segments)
                largest = std::max(largest, s.n_elem);
            // The largest segment leaves the fewest training samples, and maxK must be available
            // in every pass: segments of 4, 3 and 3 samples out of 10 allow maxK up to 6.
            trainSize = n - largest;
        }
        // The test for values below 1 comes first, as a negative maxK would turn into a huge
        // number in the unsigned cast.
        if (params.maxK < 1 || arma::uword(params.maxK) > trainSize)
            return fail(QCoreApplication::translate(
                            "KVB::KNN",
                            "The maximum K must lie in 1..%1 (the samples outside the largest segment); "
                            "it is %2.")
                            .arg(trainSize)
                            .arg(params.maxK));
        auto weightsOf = [&](const arma::vec& refClasses) {
            arma::vec w(classes.n_elem, arma::fill::ones);
            if (params.sampleWeight == SampleWeightReciprocalClassSize)
                for (arma::uword c = 0; c < classes.n_elem; ++c) {
                    const double count = double(arma::accu(refClasses == classes[c]));
                    // A class can lie wholly inside the held-out segment. Its count is then 0, and
                    // weight 0 avoids a division by zero; no reference of that class is there to
                    // vote.
                    w[c] = count > 0 ? 1.0 / count : 0.0;
                }
            return w;
        };
        CDataPretreat::CenterScaler xs;
        if (xs.fit(X, params.center, params.scale, params.xWeights, msg) != ResultOk)
            return fail(msg);
        // Steps: the calibration samples, then one per cross-validation segment.
        StepProgress progress(params.progress, params.progressContext, 1 + int(segments.size()));
        const QString wholeSet = QCoreApplication::translate("KVB::KNN", "Classification of all calibration samples");
        progress.step(wholeSet, 0);
        const arma::mat Xp = xs.apply(X);
        arma::mat D;   // each sample at exactly 0 from itself
        Result r = Gfun::pdist(Xp, arma::Col<int>(), D, params.distance, params.P, 0, ctx);
        if (r != ResultOk)
            return fail(result.message, r);
        // The variables' weights of new samples' distances: those pdist took
        // of the training samples.
        Gfun::DistanceMetric metric;
        if (Gfun::needsMetric(params.distance)
            && (r = Gfun::distanceMetric(Xp, params.distance, metric, ctx)) != ResultOk)
            return fail(result.message, r);
        arma::mat fitPred(n, params.maxK);
        {
            const arma::vec w = weightsOf(yr);
            arma::rowvec out(params.maxK);
            for (arma::uword i = 0; i < n; ++i) {
                // Row i includes the sample itself at distance 0, so with reciprocal distance
                // weights only the sample and its exact duplicates vote here.
                knnVote(D.row(i), yr, classes, w, params, out);
                fitPred.row(i) = out;
            }
        }
        result.calibration = ClassStats::summarise(yr, classes, fitPred, {});
        progress.step(wholeSet);
        // The calibration errors choose K only where there are no segments; otherwise the
        // cross-validation errors replace them below.
        arma::vec crit = result.calibration.errors;
        if (!segments.empty()) {
            arma::mat cvPred(n, params.maxK);
            for (size_t s = 0; s < segments.size(); ++s) {
                const arma::uvec& out = segments[s];
                // Cancellation is looked for before each segment, and it discards the calibration
                // figures too.
                if (cluCancelled(params.control))
                    return fail(cancelledMessage(), ResultCancelled);
                arma::uvec mask(n, arma::fill::ones);
                mask.elem(out).zeros();
                // The indices come out ascending, so distance ties within a segment's training set
                // still go to the lower original sample.
                const arma::uvec in = arma::find(mask);
                CDataPretreat::CenterScaler sx;
                // Centring and scaling are fitted anew without the held-out samples, which would
                // otherwise influence their own classification.
                if (sx.fit(X.rows(in), params.center, params.scale, params.xWeights, msg) != ResultOk)
                    return fail(msg);
                // The held-out samples are measured as new samples of a model
                // of the other segments: with the weights of those alone.
                const arma::mat Xin = sx.apply(X.rows(in));
                Gfun::DistanceMetric ms;
                if (Gfun::needsMetric(params.distance)
                    && (r = Gfun::distanceMetric(Xin, params.distance, ms, ctx)) != ResultOk)
                    return fail(result.message, r);
                arma::mat Ds;
                r = cluCrossDistances(sx.apply(X.rows(out)), Xin, params.distance, params.P, ms, ctx, Ds);
                if (r != ResultOk)
                    return fail(result.message, r);
                const arma::vec yin = yr.elem(in);
                const arma::vec w = weightsOf(yin);
                arma::rowvec o(params.maxK);
                for (arma::uword k = 0; k < out.n_elem; ++k) {
                    knnVote(Ds.row(k), yin, classes, w, params, o);
                    // Row k of Ds belongs to sample out[k]; writing back to that row lines the
                    // predictions up with yr for the summary.
                    cvPred.row(out[k]) = o;
                }
                progress.step(QCoreApplication::translate("KVB::KNN", "Cross-validation segment %1 of %2")
                                  .arg(s + 1)
                                  .arg(segments.size()));
            }
            result.validation = ClassStats::summarise(yr, classes, cvPred, {});
            crit = result.validation.errors;
        }
        // Index 0 stands for K = 1: errors of 0.3, 0.1 and 0.1 give index 1, hence K = 2.
        result.bestK = int(crit.index_min()) + 1;   // first minimum: the smallest K
        // The copy includes the raw control pointer, which predictKnn uses again, so a non-null
        // control object must outlive the model's use.
        result.parameters = params;
        result.xScaler = xs;
        result.trainingData = Xp;
        result.metric = std::move(metric);
        result.trainingClasses = yr;
        result.classes = classes;
        result.message.clear();
        return result.status = ResultOk;
    });
}

Result predictKnn(const KnnResult& model, const arma::mat& Xnew, int K, arma::vec& classes, QString& message)
{
    if (model.status != ResultOk) {
        message = QCoreApplication::translate("KVB::KNN", "The model was not built.");
        return ResultError;
    }
    if (Xnew.n_cols != model.trainingData.n_cols) {
        message = QCoreApplication::translate("KVB::KNN", "The new samples have %1 variables; the model has %2.")
                      .arg(Xnew.n_cols)
                      .arg(model.trainingData.n_cols);
        return ResultDataMismatch;
    }
    // Any K up to the fitted maxK is accepted; bestK is not applied by itself, the caller has to
    // pass it.
    if (K < 1 || K > model.parameters.maxK) {
        message = QCoreApplication::translate("KVB::KNN", "K must lie in 1..%1.").arg(model.parameters.maxK);
        return ResultError;
    }
    if (cluCheckFinite(Xnew, message) != ResultOk)
        return ResultError;
    const ComputeContext ctx{model.parameters.threads, model.parameters.control, &message};
    return ctx.guarded([&]() -> Result {
        arma::mat D;
        const Result r = cluCrossDistances(model.xScaler.apply(Xnew), model.trainingData, model.parameters.distance,
                                           model.parameters.P, model.metric, ctx, D);
        if (r != ResultOk)
            return r;
        arma::vec w(model.classes.n_elem, arma::fill::ones);
        // The same weights as in the fit on all samples. No guard against a zero count is needed,
        // since each class value was taken from the training classes.
        if (model.parameters.sampleWeight == SampleWeightReciprocalClassSize)
            for (arma::uword c = 0; c < w.n_elem; ++c)
                w[c] = 1.0 / double(arma::accu(model.trainingClasses == model.classes[c]));
        classes.set_size(Xnew.n_rows);
        arma::rowvec o(model.parameters.maxK);
        for (arma::uword i = 0; i < Xnew.n_rows; ++i) {
            knnVote(D.row(i), model.trainingClasses, model.classes, w, model.parameters, o);
            // The vote fills all K up to maxK, and only the requested one is kept.
            classes[i] = o[K - 1];
        }
        return ResultOk;
    });
}

} // namespace KNN

} // namespace KVB
