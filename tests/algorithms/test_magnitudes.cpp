// Data of any magnitude: every model, pretreatment, partition and selection
// routine, run on the gasoline spectra and on them times 1e200 and 1e-200,
// gives the unscaled result (scaled back by the power of the factor each
// output carries) to 1e-10 relative, or refuses with the one magnitude
// message where the result cannot be held by a double. The same for the
// models of a response whose parameters are in y's units, on the octane
// numbers times a factor.
#include <QtTest>

#include <QTemporaryFile>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "algorithms/classify/Clustering.h"
#include "algorithms/classify/Simca.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/LatentPrediction.h"
#include "algorithms/models/Mlr.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/Opls.h"
#include "algorithms/models/PcaMd.h"
#include "algorithms/models/PlsDa.h"
#include "algorithms/pretreat/Alignment.h"
#include "algorithms/pretreat/Baseline.h"
#include "algorithms/pretreat/CenterScale.h"
#include "algorithms/pretreat/Derivative.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/OSC.h"
#include "algorithms/pretreat/Pdist.h"
#include "algorithms/pretreat/Reshape.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "algorithms/pretreat/Smoothing.h"
#include "algorithms/svm/Svm.h"
#include "algorithms/varsel/FisherRatio.h"
#include "algorithms/varsel/LoadingWeights.h"
#include "algorithms/varsel/McUve.h"
#include "algorithms/varsel/SPlot.h"
#include "algorithms/varsel/SelectivityRatio.h"
#include "algorithms/varsel/Uve.h"
#include "algorithms/varsel/Vip.h"
#include "algorithms/varsel/search/Cars.h"
#include "algorithms/varsel/search/MovingWindowPls.h"
#include "algorithms/varsel/search/RandomFrog.h"
#include "algorithms/varsel/search/StepwiseMlr.h"
#include "support/NirSets.h"
#include "support/Tolerance.h"

using namespace KVB;
using namespace KVB::CDataPretreat;

namespace {

// What a routine gave: its status and message, and its outputs, each with
// the power of the data's factor it carries (1: in X's units, 0: none, -1:
// per unit of X, 2: squared).
struct Outcome
{
    Result status = ResultError;
    QString message;
    std::vector<std::pair<arma::mat, int>> values;

    Outcome& add(const arma::mat& m, int power)
    {
        values.emplace_back(m, power);
        return *this;
    }
};

template <typename T>
arma::mat asMat(const T& v)
{
    return arma::conv_to<arma::mat>::from(v);
}

using Runner = std::function<Outcome(const arma::mat& X, const arma::vec& y)>;

struct Data
{
    arma::mat X;
    arma::vec y;
    arma::vec classes;   // 1 below the median octane, 2 above
};

Data loadGasoline()
{
    Data d;
    const TestSupport::NirSet set = TestSupport::readNirSet(QStringLiteral("gasoline.csv"));
    if (set.isEmpty())
        return d;
    d.y = set.values.col(0);
    d.X = set.values.cols(1, set.values.n_cols - 1);
    const double median = arma::median(d.y);
    d.classes = arma::conv_to<arma::vec>::from(d.y > median) + 1.0;
    return d;
}

arma::Col<unsigned int> blocks(arma::uword n, int k)
{
    arma::Col<unsigned int> seg;
    Gfun::makeCVindex(CV_Blocks, k, 1, int(n), seg);
    return seg;
}

LatentModelParameters latent(LatentModelKind kind, int components, arma::uword n)
{
    LatentModelParameters p;
    p.kind = kind;
    p.maxComponents = components;
    p.algorithm = kind == LatentModelKind::PLS ? int(PLS1::PLS_NIPALS) : int(PCA::PCA_SVD);
    p.cvIndex = blocks(n, 5);
    return p;
}

Outcome fromContext(Result r, const QString& message)
{
    Outcome o;
    o.status = r;
    o.message = message;
    return o;
}

// A pretreatment of X alone whose result carries the given power.
Runner pretreat(int power, std::function<Result(const arma::mat&, arma::mat&, const ComputeContext&)> f)
{
    return [power, f](const arma::mat& X, const arma::vec&) {
        QString msg;
        arma::mat out;
        Outcome o = fromContext(f(X, out, ComputeContext{1, nullptr, &msg}), msg);
        return o.add(out, power);
    };
}

// KNN on two classes split at y's median: the calibration, its five-block
// cross-validation and the prediction of the first ten samples.
Outcome knnOutcome(const arma::mat& X, const arma::vec& y, KNN::KnnParameters p)
{
    p.cvIndex = blocks(X.n_rows, 5);
    KNN::KnnResult m;
    const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
    Outcome o = fromContext(KNN::fitKnn(X, c, p, m), m.message);
    arma::vec predicted;
    QString msg;
    if (o.status == ResultOk)
        o.status = KNN::predictKnn(m, X.rows(0, 9), 3, predicted, msg);
    return o.add(m.calibration.predicted, 0).add(m.validation.predicted, 0).add(predicted, 0);
}

// K-means in three clusters, and the clusters of new samples; distances
// and within sums change with the data's scale to the given power.
Outcome kmeansOutcome(const arma::mat& X, Gfun::Distance_Type distance, const arma::mat& queries, int power)
{
    KMeans::KMeansParameters p;
    p.clusters = 3;
    p.distance = distance;
    KMeans::KMeansResult m;
    Outcome o = fromContext(KMeans::fitKMeans(X, p, m), m.message);
    arma::uvec labels;
    arma::mat distances;
    QString msg;
    if (o.status == ResultOk)
        o.status = KMeans::predictKMeans(m, queries, labels, distances, msg);
    return o.add(asMat(m.labels), 0).add(m.centroids, 1).add(m.distances, power).add(m.withinSum, power)
        .add(asMat(labels), 0).add(distances, power);
}

std::map<QString, Runner> runners()
{
    std::map<QString, Runner> r;

    // Latent-variable models.
    r["PLS"] = [](const arma::mat& X, const arma::vec& y) {
        LatentModelResult m;
        Outcome o = fromContext(Models::fitLatentModel(X, y, latent(LatentModelKind::PLS, 6, X.n_rows), m), m.message);
        return o.add(m.yFit, 0).add(m.yCV, 0).add(m.factors.T, 1).add(m.factors.U, 1).add(m.weightedCoefficients, -1)
            .add(m.vip, 0).add(m.selectivityRatio, 0).add(m.t2, 0).add(m.xTotalExplained, 0).add(m.xDModX, 1);
    };
    // New samples: their Q residuals are in squared units of the data.
    for (const auto& [name, scale] : {std::pair{"PLS prediction", ScaleNone},
                                      {"PLS prediction autoscaled", ScaleStandardDeviation}}) {
        const ScaleMethod s = scale;
        r[name] = [s](const arma::mat& X, const arma::vec& y) {
            LatentModelParameters p = latent(LatentModelKind::PLS, 6, X.n_rows);
            p.scale = s;
            LatentModelResult m;
            Outcome o = fromContext(Models::fitLatentModel(X, y, p, m), m.message);
            LatentPrediction pred;
            if (o.status == ResultOk) {
                o.status = Models::predictLatentModel(m, X.rows(0, 9), arma::mat(), pred);
                o.message = pred.message;
            }
            const int units = s == ScaleNone ? 1 : 0;
            return o.add(pred.yPredicted, 0).add(pred.scores, units).add(pred.xDModX, units)
                .add(pred.xSampleQ, 2 * units);
        };
    }
    for (const auto& [name, algorithm] : {std::pair{"PLS SIMPLS autoscaled", PLS1::PLS_SIMPLS},
                                          {"PLS kernel autoscaled", PLS1::PLS_Kernel}}) {
        const int a = algorithm;
        r[name] = [a](const arma::mat& X, const arma::vec& y) {
            LatentModelParameters p = latent(LatentModelKind::PLS, 6, X.n_rows);
            p.algorithm = a;
            p.scale = ScaleStandardDeviation;
            LatentModelResult m;
            Outcome o = fromContext(Models::fitLatentModel(X, y, p, m), m.message);
            return o.add(m.yFit, 0).add(m.yCV, 0).add(m.vip, 0).add(m.selectivityRatio, 0);
        };
    }
    r["PCR"] = [](const arma::mat& X, const arma::vec& y) {
        LatentModelResult m;
        Outcome o = fromContext(Models::fitLatentModel(X, y, latent(LatentModelKind::PCR, 6, X.n_rows), m), m.message);
        return o.add(m.yFit, 0).add(m.yCV, 0).add(m.selectivityRatio, 0);
    };
    r["PCA"] = [](const arma::mat& X, const arma::vec&) {
        LatentModelResult m;
        Outcome o = fromContext(Models::fitLatentModel(X, arma::mat(), latent(LatentModelKind::PCA, 4, X.n_rows), m),
                                m.message);
        arma::mat T = m.factors.T;
        return o.add(arma::abs(T), 1).add(m.xTotalExplained, 0).add(m.t2, 0);
    };
    r["MLR"] = [](const arma::mat& X, const arma::vec& y) {
        MlrParameters p;
        p.cvIndex = blocks(X.n_rows, 5);
        MlrResult m;
        const arma::mat Xs = X.cols(arma::regspace<arma::uvec>(0, 40, 400));
        Outcome o = fromContext(MLR::fitMlr(Xs, y, p, m), m.message);
        return o.add(m.yFit, 0).add(m.yCV, 0).add(m.coefficients.cols(0, Xs.n_cols - 1), -1).add(m.leverage, 0);
    };
    r["PCA-MD"] = [](const arma::mat& X, const arma::vec& y) {
        PcaMdResult m;
        const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
        Outcome o = fromContext(PCAMD::fitPcaMd(X, c, latent(LatentModelKind::PCA, 4, X.n_rows), m), m.pca.message);
        return o.add(m.classFit, 0).add(m.classCV, 0).add(m.diagnostics, 0);
    };
    r["PLS-DA"] = [](const arma::mat& X, const arma::vec& y) {
        PLSDA::PlsDaResult m;
        const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
        Outcome o = fromContext(PLSDA::fitPlsDa(X, c, latent(LatentModelKind::PLS, 5, X.n_rows), m), m.message);
        return o.add(m.pls.yFit, 0).add(m.calibration.predicted, 0).add(m.validation.predicted, 0);
    };
    r["O-PLS"] = [](const arma::mat& X, const arma::vec& y) {
        OPLS::OplsResult m;
        Outcome o = fromContext(OPLS::fitOpls(X, y, latent(LatentModelKind::PLS, 4, X.n_rows), m), m.message);
        OPLS::OplsPrediction pred;
        QString msg;
        if (o.status == ResultOk)
            o.status = OPLS::predictOpls(m, X.rows(0, 9), pred, msg);
        return o.add(m.yFit, 0).add(m.yCV, 0).add(m.tPredictive, 1).add(m.yScores, 1).add(m.vip, 0)
            .add(m.selectivityRatio, 0).add(m.r2x, 0).add(m.xDModX, 1).add(m.sPlotCorrelation, 0)
            .add(pred.yPredicted, 0);
    };
    r["O-PLS-DA"] = [](const arma::mat& X, const arma::vec& y) {
        OPLS::OplsDaResult m;
        const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
        Outcome o = fromContext(OPLS::fitOplsDa(X, c, latent(LatentModelKind::PLS, 4, X.n_rows), m), m.message);
        return o.add(m.opls.yFit, 0).add(m.calibration.predicted, 0).add(m.validation.predicted, 0);
    };
    r["SIMCA"] = [](const arma::mat& X, const arma::vec& y) {
        SIMCA::SimcaResult m;
        const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
        LatentModelParameters p = latent(LatentModelKind::PCA, 3, X.n_rows);
        p.cvIndex.reset();
        Outcome o = fromContext(SIMCA::fitSimca(X, c, p, m), m.message);
        return o.add(m.distances, 0).add(m.calibration.predicted, 0);
    };

    // Classifiers and clustering.
    r["KNN"] = [](const arma::mat& X, const arma::vec& y) { return knnOutcome(X, y, KNN::KnnParameters()); };
    // Reciprocal distance weights (each calibration sample at 0 from
    // itself), on the Euclidean distance and on the others that change with
    // the data's scale, and on one that does not.
    for (const auto& [name, type] :
         {std::pair{"KNN reciprocal", Gfun::Euclidean}, {"KNN reciprocal city-block", Gfun::CityBlock},
          {"KNN reciprocal Minkowski", Gfun::Minkowski}, {"KNN reciprocal Chebychev", Gfun::Chebychev},
          {"KNN reciprocal correlation", Gfun::Correlation}, {"KNN reciprocal standardized", Gfun::StandardizedEuclidean},
          {"KNN reciprocal Mahalanobis", Gfun::Mahalanobis}}) {
        const Gfun::Distance_Type t = type;
        r[name] = [t](const arma::mat& X, const arma::vec& y) {
            KNN::KnnParameters p;
            p.distanceWeight = KNN::DistanceWeightReciprocal;
            p.distance = t;
            p.P = 5;
            return knnOutcome(X, y, p);
        };
    }
    r["K-means"] = [](const arma::mat& X, const arma::vec&) {
        return kmeansOutcome(X, Gfun::Euclidean, X.rows(0, 9), 1);
    };
    // The weights of the variables taken from the samples clustered, and
    // kept for new samples. Mahalanobis on the first 31 variables: on all
    // 401 (more than the samples) the pseudo-inverse puts the samples
    // nearly at one distance from each other, and rounding decides the
    // clusters.
    for (const auto& [name, type] :
         {std::pair{"K-means standardized", Gfun::StandardizedEuclidean}, {"K-means Mahalanobis", Gfun::Mahalanobis}}) {
        const Gfun::Distance_Type t = type;
        r[name] = [t](const arma::mat& all, const arma::vec&) {
            const arma::mat X = t == Gfun::Mahalanobis ? arma::mat(all.cols(0, 30)) : all;
            return kmeansOutcome(X, t, (X.rows(0, 9) + X.rows(10, 19)) / 2, 0);
        };
    }
    r["K-means squared"] = [](const arma::mat& X, const arma::vec&) {
        KMeans::KMeansParameters p;
        p.clusters = 3;
        p.distance = Gfun::SquaredEuclidean;
        KMeans::KMeansResult m;
        Outcome o = fromContext(KMeans::fitKMeans(X, p, m), m.message);
        return o.add(asMat(m.labels), 0).add(m.distances, 2);
    };
    for (const auto& [name, linkage] : {std::pair{"HCA average", HCA::AverageLinkage}, {"HCA median", HCA::MedianLinkage},
                                        {"HCA Ward", HCA::WardLinkage}, {"HCA single", HCA::SingleLinkage}}) {
        const HCA::HCALinkageMethods l = linkage;
        const int power = l == HCA::WardLinkage ? 2 : 1;
        r[name] = [l, power](const arma::mat& X, const arma::vec&) {
            HCA::HcaParameters p;
            p.linkage = l;
            HCA::HcaResult m;
            Outcome o = fromContext(HCA::fitHca(X, p, m), m.message);
            if (m.linkage.n_cols == 4)
                o.add(m.linkage.cols(0, 1), 0).add(m.linkage.col(2), power);
            return o;
        };
    }
    r["HCA cosine"] = [](const arma::mat& X, const arma::vec&) {
        HCA::HcaParameters p;
        p.distance = Gfun::Cosine;
        HCA::HcaResult m;
        Outcome o = fromContext(HCA::fitHca(X, p, m), m.message);
        return o.add(m.linkage, 0);
    };
    r["SVR"] = [](const arma::mat& X, const arma::vec& y) {
        SVM::SvmParameters p;
        p.svm = SVM::defaultParameter();
        p.svm.svm_type = EPSILON_SVR;
        p.svm.gamma = 1e-3;
        p.cvIndex = blocks(X.n_rows, 5);
        SVM::SvmResult m;
        Outcome o = fromContext(SVM::fitSvr(X, y, p, m), m.message);
        return o.add(m.yFit, 0).add(m.yCV, 0);
    };
    r["SVR linear"] = [](const arma::mat& X, const arma::vec& y) {
        SVM::SvmParameters p;
        p.svm = SVM::defaultParameter();
        p.svm.svm_type = EPSILON_SVR;
        p.svm.kernel_type = LINEAR;
        SVM::SvmResult m;
        Outcome o = fromContext(SVM::fitSvr(X, y, p, m), m.message);
        return o.add(m.yFit, 0);
    };
    r["SVC"] = [](const arma::mat& X, const arma::vec& y) {
        SVM::SvmParameters p;
        p.svm = SVM::defaultParameter();
        p.svm.gamma = 1e-2;
        p.cvIndex = blocks(X.n_rows, 5);
        SVM::SvmResult m;
        const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
        Outcome o = fromContext(SVM::fitSvc(X, c, p, m), m.message);
        return o.add(m.yFit, 0).add(m.yCV, 0);
    };
    r["SVC grid"] = [](const arma::mat& X, const arma::vec& y) {
        SVM::GridSearchParameters p;
        p.svm.svm = SVM::defaultParameter();
        p.svm.cvIndex = blocks(X.n_rows, 5);
        p.gammaStart = -4;
        p.gammaEnd = 0;
        SVM::SVC_GridSearch g;
        const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
        Outcome o = fromContext(SVM::gridSearch(X, c, p, g), g.message);
        return o.add(g.scores, 0);
    };

    // Variable selection.
    r["VIP and SR"] = [](const arma::mat& X, const arma::vec& y) {
        VarSel::ModelSpec spec;
        spec.components = 5;
        VarSel::ModelFit fit;
        QString msg;
        Outcome o = fromContext(VarSel::fitModel(X, y, spec, fit, msg), msg);
        return o.add(VarSel::vip(fit.f), 0).add(VarSel::selectivityRatio(fit.Xp, fit.f), 0);
    };
    r["UVE"] = [](const arma::mat& X, const arma::vec& y) {
        VarSel::UveSpec spec;
        spec.model.components = 5;
        arma::mat values;
        arma::uword noise = 0;
        QString msg;
        Outcome o = fromContext(VarSel::uve(X, y, blocks(X.n_rows, 6), spec, values, noise, msg), msg);
        return o.add(values, 0);
    };
    r["MC-UVE"] = [](const arma::mat& X, const arma::vec& y) {
        VarSel::McUveSpec spec;
        spec.uve.model.components = 5;
        spec.times = 20;
        arma::mat values;
        arma::uword noise = 0;
        QString msg;
        Outcome o = fromContext(VarSel::mcUve(X, y, spec, values, noise, msg), msg);
        return o.add(values, 0);
    };
    r["Fisher ratio"] = [](const arma::mat& X, const arma::vec& y) {
        arma::rowvec out;
        QString msg;
        const arma::vec c = arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
        return fromContext(VarSel::fisherRatio(X, c, out, msg), msg).add(out, 0);
    };
    r["Loading weights"] = [](const arma::mat& X, const arma::vec& y) {
        arma::rowvec out;
        QString msg;
        return fromContext(VarSel::loadingWeights(X, y, true, out, msg), msg).add(out, 1);
    };
    r["S-plot"] = [](const arma::mat& X, const arma::vec& y) {
        arma::mat cov, cor;
        QString msg;
        LatentModelParameters p = latent(LatentModelKind::PLS, 3, X.n_rows);
        p.cvIndex.reset();
        return fromContext(VarSel::sPlot(X, y, p, cov, cor, msg), msg).add(cov, 2).add(cor, 0);
    };
    r["CARS"] = [](const arma::mat& X, const arma::vec& y) {
        VarSelSearch::CarsParameters p;
        p.pls.maxComponents = 5;
        p.cvIndex = blocks(X.n_rows, 5);
        p.runs = 10;
        VarSelSearch::CarsResult m;
        KVB_OrvaneDLL_Control_Data control;
        Outcome o = fromContext(VarSelSearch::cars(X, y, p, control, m), m.message);
        return o.add(asMat(m.selected), 0).add(m.rmsecv, 0);
    };
    r["Random frog"] = [](const arma::mat& X, const arma::vec& y) {
        VarSelSearch::RandomFrogParameters p;
        p.pls.maxComponents = 4;
        p.cvIndex = blocks(X.n_rows, 5);
        p.iterations = 30;
        VarSelSearch::RandomFrogResult m;
        KVB_OrvaneDLL_Control_Data control;
        Outcome o = fromContext(VarSelSearch::randomFrog(X, y, p, control, m), m.message);
        return o.add(m.probability, 0).add(m.rmsecv, 0);
    };
    r["Random frog SR"] = [](const arma::mat& X, const arma::vec& y) {
        VarSelSearch::RandomFrogParameters p;
        p.pls.maxComponents = 4;
        p.cvIndex = blocks(X.n_rows, 5);
        p.iterations = 30;
        p.evaluation = VarSelSearch::RandomFrogParameters::SelectivityRatio;
        VarSelSearch::RandomFrogResult m;
        KVB_OrvaneDLL_Control_Data control;
        Outcome o = fromContext(VarSelSearch::randomFrog(X, y, p, control, m), m.message);
        return o.add(m.probability, 0).add(m.rmsecv, 0);
    };
    r["Moving window PLS"] = [](const arma::mat& X, const arma::vec& y) {
        VarSelSearch::MovingWindowParameters p;
        p.pls.maxComponents = 3;
        p.windowSize = 41;
        VarSelSearch::MovingWindowResult m;
        KVB_OrvaneDLL_Control_Data control;
        Outcome o = fromContext(VarSelSearch::movingWindowPls(X.cols(0, 120), y, p, control, m), m.message);
        return o.add(m.rmse, 0);
    };
    r["Stepwise MLR"] = [](const arma::mat& X, const arma::vec& y) {
        VarSelSearch::StepwiseMlrParameters p;
        VarSelSearch::StepwiseMlrResult m;
        KVB_OrvaneDLL_Control_Data control;
        Outcome o = fromContext(VarSelSearch::stepwiseMlr(X, y, p, control, m), m.message);
        o.add(asMat(m.selected), 0);
        if (!m.coefficients.is_empty())
            o.add(m.coefficients.tail(m.coefficients.n_elem - 1), -1);
        return o;
    };

    // Partitions.
    r["Kennard-Stone"] = [](const arma::mat& X, const arma::vec&) {
        arma::Col<unsigned int> order;
        QString msg;
        Outcome o = fromContext(kennardStoneSelect(order, X, arma::Col<int>(), Gfun::Euclidean, 2, 0,
                                                   ComputeContext{1, nullptr, &msg}),
                                msg);
        return o.add(asMat(order), 0);
    };
    r["Kennard-Stone Mahalanobis"] = [](const arma::mat& X, const arma::vec&) {
        arma::Col<unsigned int> order;
        QString msg;
        Outcome o = fromContext(kennardStoneSelect(order, X.cols(0, 30), arma::Col<int>(), Gfun::Mahalanobis, 2, 0,
                                                   ComputeContext{1, nullptr, &msg}),
                                msg);
        return o.add(asMat(order), 0);
    };
    r["SPXY"] = [](const arma::mat& X, const arma::vec& y) {
        arma::Col<unsigned int> order;
        QString msg;
        Outcome o = fromContext(spxySelect(order, X, y, arma::Col<int>(), Gfun::CityBlock, 2, 0,
                                           ComputeContext{1, nullptr, &msg}),
                                msg);
        return o.add(asMat(order), 0);
    };
    for (const auto& [name, type, power] :
         {std::tuple{"Distances Euclidean", Gfun::Euclidean, 1}, {"Distances squared", Gfun::SquaredEuclidean, 2},
          {"Distances standardized", Gfun::StandardizedEuclidean, 0}, {"Distances correlation", Gfun::Correlation, 0},
          {"Distances Minkowski", Gfun::Minkowski, 1}, {"Distances Bray-Curtis", Gfun::BrayCurtis, 0}}) {
        const Gfun::Distance_Type t = type;
        r[name] = pretreat(power, [t](const arma::mat& X, arma::mat& D, const ComputeContext& ctx) {
            return Gfun::pdist(X, arma::Col<int>(), D, t, 3, 0, ctx);
        });
    }

    // Pretreatments.
    r["SNV"] = pretreat(0, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) { return SNV(X, o, c); });
    r["MSC"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return MSC(X, MSCParameters(), o, c);
    });
    r["MSC amplification"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        MSCParameters p;
        p.method = MSCCommonAmplification;
        return MSC(X, p, o, c);
    });
    for (const auto& [name, method] :
         {std::pair{"Normalize area", NormalizeArea}, {"Normalize unit vector", NormalizeUnitVector},
          {"Normalize range", NormalizeRange}, {"Normalize mean", NormalizeMean}}) {
        const NormalizeMethod m = method;
        r[name] = pretreat(0, [m](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
            NormalizeParameters p;
            p.method = m;
            return Normalize(X, p, o, c);
        });
    }
    r["Quantile normalisation"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return QuantileNorm(X, QuantileNormParameters(), o, c);
    });
    for (const auto& [name, scale] : {std::pair{"Centring", ScaleNone}, {"Autoscaling", ScaleStandardDeviation},
                                      {"Range scaling", ScaleRange}}) {
        const ScaleMethod s = scale;
        r[name] = pretreat(s == ScaleNone ? 1 : 0, [s](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
            CenterScaleParameters p;
            p.scale = s;
            return CenterScale(X, p, o, c);
        });
    }
    r["Detrending"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        DeTrendingParameters p;
        p.polynomialOrder = 2;
        return DeTrending(X, p, o, c);
    });
    r["Offset"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return BaseLine_Offset(X, o, c);
    });
    r["airPLS"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return BaseLine_airPls(X.rows(0, 9), o, 1e5, 0.05, 0.05, 2, 0.001, 3, 1, c);
    });
    r["Normalize peak"] = pretreat(0, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        NormalizeParameters p;
        p.method = NormalizePeak;
        p.peakIndex = 200;
        return Normalize(X, p, o, c);
    });
    r["Gap derivative"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Derivative_Gap(X, GapParameters(), o, nullptr, c);
    });
    r["Polynomial baseline"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        arma::rowvec baseline, corrected;
        const Result res = BaseLine_polynomialFitting(X.row(0), arma::Col<unsigned int>{0, 50, 150, 300, 400}, baseline,
                                                      corrected, 3, c);
        o = arma::join_cols(baseline, corrected);
        return res;
    });
    r["Interpolation"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Interpolate(X, arma::regspace(900.0, 2.0, 1700.0), arma::regspace(901.0, 3.0, 1690.0), o, c);
    });
    r["Gap-segment derivative"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Derivative_GapSegment(X, GapSegmentParameters(), o, nullptr, c);
    });
    r["Difference"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Derivative_Difference(X, DifferenceParameters(), o, nullptr, c);
    });
    r["Savitzky-Golay"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        SavitzkyGolayParameters p;
        p.derivativeOrder = 1;
        return SavitzkyGolay(X, p, o, c);
    });
    r["Moving average"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Smoothing_MovingAverage(X, MovingAverageParameters(), o, c);
    });
    r["Gaussian filter"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Smoothing_Gaussian(X, GaussianFilterParameters(), o, c);
    });
    r["Median filter"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Smoothing_Median(X, MedianFilterParameters(), o, c);
    });
    r["Whittaker"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return Smoothing_Whittaker(X, WhittakerParameters(), o, c);
    });
    r["COW"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        COWParameters p;
        p.segmentLength = 40;
        p.slack = 2;
        return Aligns_COW(X.rows(0, 5), p, o, c);
    });
    r["Reduce average"] = pretreat(1, [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
        return ReduceAverage(X, ReduceAverageParameters(), o, c);
    });
    r["OSC"] = [](const arma::mat& X, const arma::vec& y) {
        OSCParameters p;
        p.components = 2;
        arma::mat out;
        QString msg;
        Outcome o = fromContext(OSC(X, y, p, out, ComputeContext{1, nullptr, &msg}), msg);
        return o.add(out, 1);
    };
    r["OSC direct"] = [](const arma::mat& X, const arma::vec& y) {
        OSCParameters p;
        p.components = 2;
        p.method = OSCDirect;
        arma::mat out;
        QString msg;
        Outcome o = fromContext(OSC(X, y, p, out, ComputeContext{1, nullptr, &msg}), msg);
        return o.add(out, 1);
    };
    return r;
}

// Problems stated in the data's units, run on y (or on X) times a factor:
// the runner scales by the factor whatever of its parameters is in those
// units (SVR on y: epsilon, C and the stopping tolerance; a linear kernel
// on X: C by 1 / factor^2, nu-SVC's tolerance by factor^2), so that the
// scaled run is the same problem and its outputs carry the factor's power.
struct SameProblem
{
    bool scalesX = false;
    std::function<Outcome(const arma::mat& X, const arma::vec& y, double factor)> run;
    // libsvm caches kernel values in single precision: a kernel times a
    // factor that is no power of two rounds there otherwise, which moves a
    // regression's fit by about 1e-8 and its RMSE by about 1e-6.
    double tolerance = 1e-10;
};

// What f writes to standard error, where libsvm writes its warning of its
// iteration limit itself (run while no other thread writes there).
QByteArray standardErrorOf(const std::function<void()>& f)
{
    QTemporaryFile captured;
    if (!captured.open())
        return QByteArray("(standard error not captured)");
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(captured.handle(), 2);
    f();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    QFile written(captured.fileName());
    return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray("(standard error not read)");
}

// How often libsvm said it stopped at its iteration limit.
int limitWarnings(const QByteArray& standardError)
{
    return standardError.count("reaching max number of iterations");
}

// The same fit through libsvm itself: the rows preprocessed as the fit
// preprocesses them (centred by their mean), y and the record as they stand
// handed to svm_train; the predictions of the training rows.
arma::vec libsvmFit(const arma::mat& X, const arma::vec& y, const svm_parameter& record)
{
    CenterScaler xs;
    QString msg;
    if (xs.fit(X, CenterMean, ScaleNone, arma::rowvec(), msg) != ResultOk)
        return arma::vec();
    const arma::mat Xp = xs.apply(X);
    std::vector<std::vector<svm_node>> rows(Xp.n_rows);
    std::vector<svm_node*> pointers;
    for (arma::uword i = 0; i < Xp.n_rows; ++i) {
        for (arma::uword j = 0; j < Xp.n_cols; ++j)
            if (Xp(i, j) != 0.0)
                rows[i].push_back(svm_node{int(j + 1), Xp(i, j)});
        rows[i].push_back(svm_node{-1, 0.0});
        pointers.push_back(rows[i].data());
    }
    std::vector<double> values(y.begin(), y.end());
    svm_problem problem{int(Xp.n_rows), values.data(), pointers.data()};
    svm_parameter p = record;
    svm_model* model = svm_train(&problem, &p);
    arma::vec predicted(Xp.n_rows);
    for (arma::uword i = 0; i < Xp.n_rows; ++i)
        predicted[i] = svm_predict(model, pointers[i]);
    svm_free_and_destroy_model(&model);
    return predicted;
}

// The calibration rows of the octane numbers nu-SVR is measured on here:
// every sample but each fourth from the first (45 of 60).
arma::uvec octaneCalibration()
{
    std::vector<arma::uword> rows;
    for (arma::uword i = 0; i < 60; ++i)
        if (i % 4 != 0)
            rows.push_back(i);
    return arma::uvec(rows);
}

// libsvm stops within its tolerance of the optimum, on a path that rounding
// steers: at its usual 0.001 two runs on y differing in the last bit agree
// to about 1e-4 only, at 1e-12 (of the octane numbers' units) to about
// 1e-12, which a factor that is no power of two needs.
SVM::SvmParameters svmRecord(int type, int kernel, arma::uword n)
{
    SVM::SvmParameters p;
    p.svm = SVM::defaultParameter();
    p.svm.svm_type = type;
    p.svm.kernel_type = kernel;
    p.svm.gamma = 0.1;
    p.svm.C = 100;
    p.svm.p = 0.1;
    p.svm.eps = 1e-12;
    p.cvIndex = blocks(n, 5);
    return p;
}

// SVR with epsilon, C and the tolerance in y's units.
SVM::SvmParameters svrInUnitsOf(int type, int kernel, double factor, arma::uword n)
{
    SVM::SvmParameters p = svmRecord(type, kernel, n);
    p.svm.C *= factor;
    p.svm.p *= factor;
    p.svm.eps *= factor;
    return p;
}

// A linear kernel of X times factor: C (and nu-SVC's tolerance) in the
// kernel's units.
SVM::SvmParameters linearInUnitsOf(int type, double factor, arma::uword n)
{
    SVM::SvmParameters p = svmRecord(type, LINEAR, n);
    p.svm.C = p.svm.C / factor / factor;
    if (type == NU_SVC)
        p.svm.eps = p.svm.eps * factor * factor;
    return p;
}

arma::vec octaneClasses(const arma::vec& y)
{
    return arma::conv_to<arma::vec>::from(y > arma::median(y)) + 1.0;
}

// A fit and the prediction of new samples (means of two calibration rows).
Outcome svmFit(const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p, int yPower)
{
    const bool classify = p.svm.svm_type == C_SVC || p.svm.svm_type == NU_SVC;
    SVM::SvmResult m;
    Outcome o = fromContext(classify ? SVM::fitSvc(X, octaneClasses(y), p, m) : SVM::fitSvr(X, y, p, m), m.message);
    arma::vec predicted;
    QString msg;
    if (o.status == ResultOk)
        o.status = SVM::predictSvm(m, (X.rows(0, 9) + X.rows(10, 19)) / 2, predicted, msg);
    return o.add(m.yFit, yPower).add(m.yCV, yPower).add(arma::mat{m.rmsec, m.rmsecv, m.accuracy, m.accuracyCV}, yPower)
        .add(asMat(m.supportVectorIndices), 0).add(predicted, yPower);
}

// A grid search; its first axis (log10 C) shifted by log10 of C's factor.
Outcome svmGrid(const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p, double cFactor, int yPower)
{
    SVM::GridSearchParameters g;
    g.svm = p;
    g.cStart = 1 + std::log10(cFactor);
    g.cEnd = 3 + std::log10(cFactor);
    g.gammaStart = -2;
    g.gammaEnd = 0;
    SVM::SVR_GridSearch r;
    const bool classify = p.svm.svm_type == C_SVC || p.svm.svm_type == NU_SVC;
    Outcome o = fromContext(SVM::gridSearch(X, classify ? octaneClasses(y) : y, g, r), r.message);
    return o.add(r.scores, yPower).add(r.secondary, 0).add(arma::mat{double(r.bestCIndex), double(r.bestGammaIndex)}, 0);
}

std::map<QString, SameProblem> sameProblems()
{
    std::map<QString, SameProblem> r;
    for (const auto& [name, type, kernel] : {std::tuple{"SVR", EPSILON_SVR, RBF}, {"SVR linear", EPSILON_SVR, LINEAR},
                                             {"nu-SVR", NU_SVR, RBF}}) {
        const int t = type, k = kernel;
        r[name] = {false, [t, k](const arma::mat& X, const arma::vec& y, double f) {
                       return svmFit(X, y, svrInUnitsOf(t, k, f, X.n_rows), 1);
                   }};
    }
    r["SVR grid"] = {false, [](const arma::mat& X, const arma::vec& y, double f) {
                         return svmGrid(X, y, svrInUnitsOf(EPSILON_SVR, RBF, f, X.n_rows), f, 1);
                     }};
    for (const auto& [name, type] : {std::pair{"SVC linear", C_SVC}, {"nu-SVC linear", NU_SVC},
                                     {"SVR linear, X", EPSILON_SVR}}) {
        const int t = type;
        r[name] = {true,
                   [t](const arma::mat& X, const arma::vec& y, double f) {
                       return svmFit(X, y, linearInUnitsOf(t, f, X.n_rows), 0);
                   },
                   t == EPSILON_SVR ? 1e-5 : 1e-10};
    }
    r["SVC linear grid"] = {true, [](const arma::mat& X, const arma::vec& y, double f) {
                                return svmGrid(X, y, linearInUnitsOf(C_SVC, f, X.n_rows), 1 / f / f, 0);
                            }};
    return r;
}

// value / factor^power, one step at a time so that no power of the factor
// needs to be held.
arma::mat unscale(arma::mat m, double factor, int power)
{
    for (int i = 0; i < std::abs(power); ++i)
        m = power > 0 ? arma::mat(m / factor) : arma::mat(m * factor);
    return m;
}

} // namespace

class TestMagnitudes : public QObject
{
    Q_OBJECT

private:
    Data data;
    std::map<QString, Runner> table;
    std::map<QString, Outcome> reference;

private slots:
    void initTestCase()
    {
        data = loadGasoline();
        QCOMPARE(data.X.n_rows, arma::uword(60));
        QCOMPARE(data.X.n_cols, arma::uword(401));
        table = runners();
    }

    void scaledData_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("mayRefuse");
        // Refusal is the right answer only where an output, or what a stored
        // model keeps, is in squared units of the data (the class
        // covariances of PCA-MD, SIMCA's residual scale, the S-plot's
        // covariances, the Q residuals of new samples; it then lies beyond
        // the range of a double), or where a kernel parameter would have to
        // leave it (gamma times the square of the factor).
        const QStringList squared = {QStringLiteral("K-means squared"), QStringLiteral("HCA Ward"),
                                     QStringLiteral("Distances squared"), QStringLiteral("SVR"),
                                     QStringLiteral("SVR linear"), QStringLiteral("SVC"), QStringLiteral("SVC grid"),
                                     QStringLiteral("PCA-MD"), QStringLiteral("SIMCA"), QStringLiteral("S-plot"),
                                     QStringLiteral("PLS prediction")};
        for (const auto& [name, run] : table) {
            Q_UNUSED(run);
            for (const double f : {1e200, 1e-200}) {
                const QByteArray row = (name + (f > 1 ? QStringLiteral(" x 1e200") : QStringLiteral(" x 1e-200"))).toUtf8();
                QTest::newRow(row.constData()) << name << f << squared.contains(name);
            }
        }
    }

    void scaledData()
    {
        QFETCH(QString, routine);
        QFETCH(double, factor);
        QFETCH(bool, mayRefuse);
        const Runner& run = table.at(routine);
        if (!reference.count(routine))
            reference[routine] = run(data.X, data.y);
        const Outcome& ref = reference[routine];
        QVERIFY2(ref.status == ResultOk, qPrintable(ref.message));

        const Outcome got = run(data.X * factor, data.y);
        if (got.status != ResultOk) {
            QVERIFY2(mayRefuse, qPrintable(got.message));
            QVERIFY2(got.message.contains(ModelStats::magnitudeMessage()), qPrintable(got.message));
            return;
        }
        QCOMPARE(got.values.size(), ref.values.size());
        for (size_t k = 0; k < ref.values.size(); ++k) {
            const arma::mat back = unscale(got.values[k].first, factor, got.values[k].second);
            const double dev = TestSupport::relDevFinite(back, ref.values[k].first);
            QVERIFY2(dev < 1e-10, qPrintable(QStringLiteral("output %1 differs by %2").arg(k).arg(dev)));
        }
    }

    void sameProblemScaled_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<double>("factor");
        for (const auto& [name, problem] : sameProblems()) {
            std::vector<std::pair<const char*, double>> factors =
                problem.scalesX ? std::vector<std::pair<const char*, double>>{{"1e100", 1e100}, {"1e-100", 1e-100},
                                                                              {"2^300", 0x1p300}, {"2^-300", 0x1p-300}}
                                : std::vector<std::pair<const char*, double>>{{"1e200", 1e200}, {"1e-200", 1e-200},
                                                                              {"2^600", 0x1p600}, {"2^-600", 0x1p-600},
                                                                              {"1e305", 1e305}};
            // y up to 9e307, C up to 1e308 (a grid's C axis would pass the
            // largest double).
            if (!problem.scalesX && !name.endsWith(QLatin1String("grid")))
                factors.emplace_back("1e306", 1e306);
            for (const auto& [label, f] : factors)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2 x %3")
                                             .arg(name, problem.scalesX ? QStringLiteral("X") : QStringLiteral("y"),
                                                  QLatin1String(label))))
                    << name << f;
        }
    }

    // The same problem at any magnitude: the unscaled model (times the
    // factor where an output carries it), to 1e-10 relative (a linear SVR
    // of X times a factor: 1e-5), and exactly so for a power of two where
    // the problem's parameters are scaled exactly (not on a grid's C axis,
    // which goes through log10).
    void sameProblemScaled()
    {
        QFETCH(QString, routine);
        QFETCH(double, factor);
        const SameProblem problem = sameProblems().at(routine);
        const Outcome ref = problem.run(data.X, data.y, 1.0);
        QVERIFY2(ref.status == ResultOk, qPrintable(ref.message));
        const Outcome got = problem.scalesX ? problem.run(data.X * factor, data.y, factor)
                                            : problem.run(data.X, data.y * factor, factor);
        QVERIFY2(got.status == ResultOk, qPrintable(got.message));
        QCOMPARE(got.values.size(), ref.values.size());
        int exponent = 0;
        const bool exact = std::frexp(factor, &exponent) == 0.5 && !routine.endsWith(QLatin1String("grid"));
        for (size_t k = 0; k < ref.values.size(); ++k) {
            const arma::mat back = unscale(got.values[k].first, factor, got.values[k].second);
            const double dev = TestSupport::relDevFinite(back, ref.values[k].first);
            QVERIFY2(exact ? dev == 0.0 : dev < problem.tolerance,
                     qPrintable(QStringLiteral("output %1 differs by %2").arg(k).arg(dev)));
        }
    }

    // Where a problem cannot be handed to libsvm in range (C, epsilon or the
    // tolerance, scaled with y or with a linear kernel, leave the range of a
    // double; polynomial kernel values lie beyond single precision), the fit
    // and the grid search refuse with the magnitude message; the same data
    // with the parameters in their units build.
    void svmRefusesOutOfRange_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("kernel");
        QTest::addColumn<double>("xFactor");
        QTest::addColumn<double>("yFactor");
        QTest::addColumn<double>("C");
        QTest::addColumn<double>("gamma");
        QTest::addColumn<double>("inUnitsC");
        QTest::addColumn<double>("inUnitsGamma");
        QTest::newRow("SVR, y x 1e-300, C 1e20") << int(EPSILON_SVR) << int(RBF) << 1.0 << 1e-300 << 1e20 << 0.1
                                                 << 1e-298 << 0.1;
        QTest::newRow("SVC linear, X x 1e100, C 1e200") << int(C_SVC) << int(LINEAR) << 1e100 << 1.0 << 1e200 << 0.1
                                                        << 1e-198 << 0.1;
        QTest::newRow("SVC polynomial, X x 1e20") << int(C_SVC) << int(POLY) << 1e20 << 1.0 << 100.0 << 0.1 << 100.0
                                                  << 1e-41;
        QTest::newRow("SVR polynomial, X x 1e-20") << int(EPSILON_SVR) << int(POLY) << 1e-20 << 1.0 << 100.0 << 0.1
                                                   << 100.0 << 1e39;
    }
    void svmRefusesOutOfRange()
    {
        QFETCH(int, type);
        QFETCH(int, kernel);
        QFETCH(double, xFactor);
        QFETCH(double, yFactor);
        QFETCH(double, C);
        QFETCH(double, gamma);
        QFETCH(double, inUnitsC);
        QFETCH(double, inUnitsGamma);
        const bool classify = type == C_SVC;
        const arma::mat X = data.X * xFactor;
        const arma::vec y = classify ? octaneClasses(data.y) : arma::vec(data.y * yFactor);
        SVM::SvmParameters p = svmRecord(type, kernel, X.n_rows);
        p.svm.eps = 0.001;
        p.svm.C = C;
        p.svm.gamma = gamma;
        SVM::SvmResult m;
        QCOMPARE(classify ? SVM::fitSvc(X, y, p, m) : SVM::fitSvr(X, y, p, m), ResultError);
        QVERIFY2(m.message.contains(ModelStats::magnitudeMessage()), qPrintable(m.message));
        QVERIFY(!m.model);
        SVM::GridSearchParameters gp;
        gp.svm = p;
        gp.cStart = gp.cEnd = std::log10(C);
        gp.gammaStart = gp.gammaEnd = std::log10(gamma);
        SVM::SVR_GridSearch g;
        QCOMPARE(SVM::gridSearch(X, y, gp, g), ResultError);
        QVERIFY2(g.message.contains(ModelStats::magnitudeMessage()), qPrintable(g.message));
        p.svm.C = inUnitsC;
        p.svm.gamma = inUnitsGamma;
        QCOMPARE(classify ? SVM::fitSvc(X, y, p, m) : SVM::fitSvr(X, y, p, m), ResultOk);
        QVERIFY(m.yFit.is_finite() && m.yCV.is_finite());
    }

    // Parameters beyond the range of a double are refused with the
    // magnitude message before libsvm sees them (they used to be refused
    // as "C must be greater than 0 (it is inf)", or, on a gamma axis past
    // its first level, trained on kernels of NaN): the grid of the SVR of
    // y x 1e306 with its C axis shifted with y (1e307 to 1e309), a C axis
    // ending just past the largest double, a gamma axis to 1e309, a C axis
    // below the smallest double; and fits given an infinite C, gamma or
    // epsilon.
    void svmParametersBeyondADouble_data()
    {
        QTest::addColumn<double>("cStart");
        QTest::addColumn<double>("cEnd");
        QTest::addColumn<double>("cStep");
        QTest::addColumn<double>("gammaEnd");
        QTest::addColumn<double>("yFactor");
        QTest::newRow("SVR of y x 1e306, C axis to 1e309") << 307.0 << 309.0 << 1.0 << 0.0 << 1e306;
        QTest::newRow("C axis to 10^308.3") << 307.5 << 308.3 << 0.4 << 0.0 << 1.0;
        QTest::newRow("gamma axis to 1e309") << 0.0 << 1.0 << 1.0 << 309.0 << 1.0;
        QTest::newRow("C axis from 1e-400") << -400.0 << 0.0 << 200.0 << 0.0 << 1.0;
    }
    void svmParametersBeyondADouble()
    {
        QFETCH(double, cStart);
        QFETCH(double, cEnd);
        QFETCH(double, cStep);
        QFETCH(double, gammaEnd);
        QFETCH(double, yFactor);
        SVM::GridSearchParameters g;
        g.svm = svrInUnitsOf(EPSILON_SVR, RBF, yFactor, data.X.n_rows);
        g.svm.svm.eps = 0.001 * yFactor;
        g.cStart = cStart;
        g.cEnd = cEnd;
        g.cStep = cStep;
        g.gammaStart = gammaEnd - 2;
        g.gammaEnd = gammaEnd;
        SVM::SVR_GridSearch r;
        QCOMPARE(SVM::gridSearch(data.X, data.y * yFactor, g, r), ResultError);
        QCOMPARE(r.message, QStringLiteral("The grid search failed: %1").arg(ModelStats::magnitudeMessage()));
        QVERIFY(r.scores.is_empty());

        const double inf = arma::datum::inf;
        for (const auto& [what, C, gamma, epsilon] : {std::tuple{"C", inf, 0.1, 0.1}, {"gamma", 100.0, inf, 0.1},
                                                       {"epsilon", 100.0, 0.1, inf}}) {
            SVM::SvmParameters p = svmRecord(EPSILON_SVR, RBF, data.X.n_rows);
            p.svm.eps = 0.001;
            p.svm.C = C;
            p.svm.gamma = gamma;
            p.svm.p = epsilon;
            SVM::SvmResult m;
            QCOMPARE(SVM::fitSvr(data.X, data.y, p, m), ResultError);
            QVERIFY2(m.message == ModelStats::magnitudeMessage(), qPrintable(QStringLiteral("infinite %1: %2")
                                                                                 .arg(QLatin1String(what), m.message)));
            QVERIFY(!m.model);
        }
    }

    // An SVR of y near the largest double (octane x 1e306, its tube width, C
    // and tolerance in y's units) predicts new samples in y's units; where
    // a prediction lies beyond the largest double (samples a thousand times
    // farther out than the calibration's highest octane), it refuses with
    // the magnitude message, and the same samples at a smaller factor are
    // predicted. So does the fit where its predictions lie beyond it: y on
    // a line up to 1.7e308 and a last sample far out at 0, which the line
    // through the others puts at 3.6e308.
    void svrPredictionsBeyondTheLargestDouble()
    {
        for (const double s : {1.0, 0.01}) {
            arma::vec x = arma::regspace(0, 19);
            arma::vec y = s * 1.7e308 * (x / 19);
            x[19] = 40;
            y[19] = 0;
            SVM::SvmParameters p = svrInUnitsOf(EPSILON_SVR, LINEAR, s * 1e306, x.n_elem);
            p.svm.eps = s * 1e305;
            p.cvIndex = blocks(int(x.n_elem), int(x.n_elem));
            SVM::SvmResult m;
            const Result r = SVM::fitSvr(arma::mat(x), y, p, m);
            if (s == 1.0) {
                QCOMPARE(r, ResultError);
                QCOMPARE(m.message, ModelStats::magnitudeMessage());
                QVERIFY(!m.model && m.yFit.is_empty());
            } else {
                QVERIFY2(r == ResultOk, qPrintable(m.message));
                QVERIFY(m.yFit.is_finite() && m.yCV.is_finite() && m.yCV[19] > 2 * y.max());
            }
        }
        const arma::uword top = data.y.index_max();
        const arma::rowvec centre = arma::mean(data.X, 0);
        const arma::mat far = arma::join_cols(data.X.rows(0, 1), centre + 1000.0 * (data.X.row(top) - centre));
        for (const double f : {1e306, 1e300}) {
            const SVM::SvmParameters p = svrInUnitsOf(EPSILON_SVR, LINEAR, f, data.X.n_rows);
            SVM::SvmResult m;
            QVERIFY2(SVM::fitSvr(data.X, data.y * f, p, m) == ResultOk, qPrintable(m.message));
            QVERIFY(m.yFit.is_finite() && m.yCV.is_finite() && std::isfinite(m.rmsec) && std::isfinite(m.rmsecv));
            arma::vec predicted;
            QString msg;
            const Result r = SVM::predictSvm(m, far, predicted, msg);
            if (f > 1e305) {
                QCOMPARE(r, ResultError);
                QCOMPARE(msg, ModelStats::magnitudeMessage());
                QVERIFY(predicted.is_empty());
            } else {
                QVERIFY2(r == ResultOk, qPrintable(msg));
                QVERIFY(predicted.is_finite() && predicted[2] > 10.0 * data.y.max() * f);
            }
        }
    }

    // C near the largest double, in y's units (octane x 2^997, about
    // 1.3e300, C 1e7 and 1e8 times that): nu-SVR, which sums its
    // coefficients to C nu l, gives the fit and the grid of the octane
    // numbers with C 1e7 and 1e8, scaled back, as epsilon-SVR does (nu-SVR
    // refused such a C from 1e307 on).
    void svrTakesCNearTheLargestDouble_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("C");
        for (const int type : {int(NU_SVR), int(EPSILON_SVR)})
            for (const double C : {1e7, 1e8})
                QTest::newRow(qPrintable(QStringLiteral("%1, C %2 x 2^997")
                                             .arg(type == NU_SVR ? QStringLiteral("nu-SVR") : QStringLiteral("SVR"))
                                             .arg(C)))
                    << type << C;
    }
    void svrTakesCNearTheLargestDouble()
    {
        QFETCH(int, type);
        QFETCH(double, C);
        const double f = 0x1p997;
        SVM::SvmParameters ref = svmRecord(type, RBF, data.X.n_rows);
        ref.svm.eps = 0.001;
        ref.svm.C = C;
        SVM::SvmParameters big = ref;
        big.svm.C = C * f;
        big.svm.p *= f;
        big.svm.eps *= f;
        SVM::SvmResult a, b;
        QVERIFY2(SVM::fitSvr(data.X, data.y, ref, a) == ResultOk, qPrintable(a.message));
        QVERIFY2(SVM::fitSvr(data.X, data.y * f, big, b) == ResultOk, qPrintable(b.message));
        QVERIFY(a.rmsec < 1.0 && a.rmsecv < 1.0);
        QVERIFY(TestSupport::relDevFinite(arma::mat(b.yFit / f), arma::mat(a.yFit)) < 1e-12);
        QVERIFY(TestSupport::relDevFinite(arma::mat(b.yCV / f), arma::mat(a.yCV)) < 1e-12);
        arma::vec pa, pb;
        QString msg;
        QCOMPARE(SVM::predictSvm(b, data.X.rows(0, 4), pb, msg), ResultOk);
        QCOMPARE(SVM::predictSvm(a, data.X.rows(0, 4), pa, msg), ResultOk);
        QVERIFY(TestSupport::relDevFinite(arma::mat(pb / f), arma::mat(pa)) < 1e-12);

        // The grid of nu-SVR varies nu at the record's C; epsilon-SVR's C.
        SVM::GridSearchParameters g;
        g.gammaStart = g.gammaEnd = -1;
        g.cStart = g.cEnd = type == NU_SVR ? std::log10(0.5) : std::log10(C);
        g.svm = ref;
        SVM::SVR_GridSearch ga, gb;
        QVERIFY2(SVM::gridSearch(data.X, data.y, g, ga) == ResultOk, qPrintable(ga.message));
        g.svm = big;
        if (type != NU_SVR)
            g.cStart = g.cEnd = std::log10(C * f);
        QVERIFY2(SVM::gridSearch(data.X, data.y * f, g, gb) == ResultOk, qPrintable(gb.message));
        QVERIFY(std::abs(gb.scores(0, 0) / f - ga.scores(0, 0)) < 1e-12 * ga.scores(0, 0));
    }

    // Every finite C gives a model or the magnitude message, never NaN: on
    // the octane numbers themselves C-SVC and epsilon-SVR take the largest
    // double; nu-SVR, whose coefficients are held only to about C nu 2^-53,
    // is refused where that reaches y's range, before libsvm runs; so is
    // its grid search. What libsvm writes while it trains never reaches
    // standard output.
    void svmTakesAnyFiniteC()
    {
        const double largest = std::numeric_limits<double>::max();
        for (const int type : {int(C_SVC), int(EPSILON_SVR)}) {
            SVM::SvmParameters p = svmRecord(type, RBF, data.X.n_rows);
            p.svm.eps = 0.001;
            p.svm.C = largest;
            SVM::SvmResult m;
            const Result r = type == C_SVC ? SVM::fitSvc(data.X, data.classes, p, m) : SVM::fitSvr(data.X, data.y, p, m);
            QVERIFY2(r == ResultOk, qPrintable(m.message));
            QVERIFY(m.yFit.is_finite() && m.yCV.is_finite());
        }
        SVM::SvmParameters p = svmRecord(NU_SVR, RBF, data.X.n_rows);
        p.svm.eps = 0.001;
        p.svm.C = largest;
        p.cvIndex.reset();
        SVM::SvmResult m;
        QTemporaryFile captured;
        QVERIFY(captured.open());
        std::fflush(stdout);
        const int saved = ::dup(1);
        ::dup2(captured.handle(), 1);
        const Result r = SVM::fitSvr(data.X.rows(0, 19), data.y.rows(0, 19), p, m);
        SVM::GridSearchParameters g;
        g.svm = p;
        g.svm.cvIndex = blocks(20, 4);
        g.cStart = g.cEnd = std::log10(0.5);
        g.gammaStart = g.gammaEnd = -1;
        SVM::SVR_GridSearch grid;
        const Result gr = SVM::gridSearch(data.X.rows(0, 19), data.y.rows(0, 19), g, grid);
        std::fflush(stdout);
        ::dup2(saved, 1);
        ::close(saved);
        QCOMPARE(r, ResultError);
        QVERIFY2(m.message.startsWith(ModelStats::magnitudeMessage() + QStringLiteral(" nu-SVR cannot fit y")),
                 qPrintable(m.message));
        QVERIFY(!m.model && m.yFit.is_empty());
        QCOMPARE(gr, ResultError);
        QCOMPARE(grid.message, QStringLiteral("The grid search failed: %1").arg(m.message));
        QFile written(captured.fileName());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray());
    }

    // nu-SVR on the octane numbers (83 to 89, 45 calibration samples), nu
    // 0.5, RBF gamma 0.05 or a linear kernel, tolerance 0.001, against
    // libsvm itself with the same record on the same rows: where libsvm
    // converges, the fit is its model; where it stops at its iteration
    // limit (C 1e13, a linear C 1e12 times y), the fit is its model too and
    // says so, as libsvm does on standard error, exactly then; where its
    // coefficients are lost to rounding (C 1e15: libsvm's own model misses
    // y by more than the median does, RMSEC 2.28 against 1.79, and its loss
    // is 1.2 times the median's), it is refused as worse than the constant
    // model (it was accepted, and so were models 12 times worse); where
    // C nu 2^-53 reaches y's range (C 1e18, 1e300: libsvm ran seconds to
    // its limit first), it is refused before libsvm runs.
    void nuSvrAgainstTheConstantModel_data()
    {
        QTest::addColumn<int>("kernel");
        QTest::addColumn<double>("C");
        QTest::addColumn<QString>("outcome");
        const double top = 88.9;   // the largest octane number among them
        QTest::newRow("RBF, C 1e10") << int(RBF) << 1e10 << "fitted";
        QTest::newRow("RBF, C 1e13") << int(RBF) << 1e13 << "at the limit";
        QTest::newRow("RBF, C 1e15") << int(RBF) << 1e15 << "worse";
        QTest::newRow("RBF, C 1e18") << int(RBF) << 1e18 << "unresolvable";
        QTest::newRow("RBF, C 1e300") << int(RBF) << 1e300 << "unresolvable";
        QTest::newRow("linear, C 1e8 y") << int(LINEAR) << 1e8 * top << "fitted";
        QTest::newRow("linear, C 1e12 y") << int(LINEAR) << 1e12 * top << "at the limit";
        QTest::newRow("linear, C 1e300") << int(LINEAR) << 1e300 << "unresolvable";
    }
    void nuSvrAgainstTheConstantModel()
    {
        QFETCH(int, kernel);
        QFETCH(double, C);
        QFETCH(QString, outcome);
        const arma::uvec rows = octaneCalibration();
        const arma::mat X = data.X.rows(rows);
        const arma::vec y = data.y.elem(rows);
        SVM::SvmParameters p = svmRecord(NU_SVR, kernel, X.n_rows);
        p.cvIndex.reset();
        p.svm.gamma = 0.05;
        p.svm.eps = 0.001;
        p.svm.C = C;
        SVM::SvmResult m;
        Result status = ResultError;
        const QByteArray said = standardErrorOf([&] { status = SVM::fitSvr(X, y, p, m); });
        const double median = arma::median(y);
        const double constantRmse = std::sqrt(arma::mean(arma::square(y - median)));
        QVERIFY(std::abs(constantRmse - 1.79) < 0.005);
        if (outcome == QLatin1String("unresolvable")) {
            QCOMPARE(status, ResultError);
            QVERIFY2(m.message.startsWith(ModelStats::magnitudeMessage() + QStringLiteral(" nu-SVR cannot fit y")),
                     qPrintable(m.message));
            QCOMPARE(limitWarnings(said), 0);
            return;
        }
        arma::vec libsvm;
        const QByteArray libsvmSaid = standardErrorOf([&] { libsvm = libsvmFit(X, y, p.svm); });
        const double libsvmRmse = std::sqrt(arma::mean(arma::square(y - libsvm)));
        if (outcome == QLatin1String("worse")) {
            QCOMPARE(status, ResultError);
            QVERIFY2(m.message.startsWith(QStringLiteral("The SVR model fits its calibration samples worse than the "
                                                         "median of y alone")),
                     qPrintable(m.message));
            QVERIFY2(m.message.contains(QStringLiteral("choose a smaller C")), qPrintable(m.message));
            QVERIFY(!m.model && m.yFit.is_empty());
            QVERIFY2(libsvmRmse > constantRmse, qPrintable(QStringLiteral("libsvm's RMSEC %1").arg(libsvmRmse)));
            return;
        }
        QVERIFY2(status == ResultOk, qPrintable(m.message));
        QVERIFY(arma::approx_equal(m.yFit, libsvm, "absdiff", 0.0));
        QVERIFY2(m.rmsec < 0.1 * constantRmse, qPrintable(QString::number(m.rmsec)));
        const bool atLimit = outcome == QLatin1String("at the limit");
        QCOMPARE(limitWarnings(said), atLimit ? 1 : 0);
        QCOMPARE(limitWarnings(libsvmSaid), atLimit ? 1 : 0);
        QCOMPARE(m.warning.isEmpty(), !atLimit);
        if (atLimit)
            QCOMPARE(m.warning, QStringLiteral("libsvm stopped at its iteration limit before its stopping tolerance "
                                               "was met, in the model of all calibration samples: such a model is "
                                               "where the solver stopped, not its optimum. A smaller C or a larger "
                                               "tolerance lets it finish."));
    }

    // Trainings that stop at libsvm's iteration limit in a cross-validation
    // and in a grid search (nu-SVR, C 3e12, on 20 of the octane samples):
    // the fit names each such training, the grid each such cell, exactly
    // as often as libsvm says so on standard error; the cells that fitted
    // keep their scores and so do those at the limit, and nothing fails.
    void svmTrainingsAtTheIterationLimit()
    {
        const arma::uvec rows = octaneCalibration().head(20);
        const arma::mat X = data.X.rows(rows);
        const arma::vec y = data.y.elem(rows);
        SVM::SvmParameters p = svmRecord(NU_SVR, RBF, X.n_rows);
        p.svm.eps = 0.001;
        p.svm.C = 3e12;
        p.svm.gamma = 0.001;
        p.cvIndex = blocks(X.n_rows, 2);
        p.threads = 2;
        SVM::SvmResult m;
        Result status = ResultError;
        QByteArray said = standardErrorOf([&] { status = SVM::fitSvr(X, y, p, m); });
        QVERIFY2(status == ResultOk, qPrintable(m.message));
        QVERIFY(m.yCV.is_finite());
        int named = m.warning.contains(QStringLiteral("the model of all calibration samples")) ? 1 : 0;
        if (m.warning.contains(QStringLiteral("segments 1, 2")))
            named += 2;
        else if (m.warning.contains(QStringLiteral("segment 1")) || m.warning.contains(QStringLiteral("segment 2")))
            named += 1;
        QVERIFY2(limitWarnings(said) > 0, said.constData());
        QCOMPARE(named, limitWarnings(said));

        SVM::GridSearchParameters g;
        g.svm = p;
        g.svm.threads = 1;
        g.cStart = g.cEnd = std::log10(0.5);   // nu
        g.gammaStart = -3;
        g.gammaEnd = -2;
        g.gammaStep = 1;

        SVM::SVR_GridSearch grid;
        said = standardErrorOf([&] { status = SVM::gridSearch(X, y, g, grid); });
        QVERIFY2(status == ResultOk, qPrintable(grid.message));
        QVERIFY(grid.scores.is_finite());
        QCOMPARE(grid.limited.n_rows, arma::uword(1));
        QCOMPARE(grid.limited.n_cols, arma::uword(2));
        QCOMPARE(int(arma::accu(grid.limited)), limitWarnings(said));
        QVERIFY2(grid.limited(0, 0) > 0, said.constData());
        QCOMPARE(grid.limited(0, 1), arma::uword(0));
        QVERIFY2(grid.warning.contains(QStringLiteral("at 1 of the 2 grid points (nu 0.5 and gamma 0.001)")),
                 qPrintable(grid.warning));
    }

    // Responses of extreme magnitude: MLR's and PLS's fits scale with y and
    // their studentized residuals do not change; PLS, whose y residual
    // variances are in squared units of y, notes that they cannot be held.
    void scaledResponses()
    {
        const arma::mat Xs = data.X.cols(arma::regspace<arma::uvec>(0, 40, 400));
        MlrParameters mp;
        MlrResult mlr, mlrRef;
        QCOMPARE(MLR::fitMlr(Xs, data.y, mp, mlrRef), ResultOk);
        const LatentModelParameters lp = latent(LatentModelKind::PLS, 4, data.X.n_rows);
        LatentModelResult pls, plsRef;
        QCOMPARE(Models::fitLatentModel(data.X, data.y, lp, plsRef), ResultOk);
        QVERIFY(plsRef.representable);
        for (const double f : {1e200, 1e-200}) {
            QCOMPARE(MLR::fitMlr(Xs, data.y * f, mp, mlr), ResultOk);
            QVERIFY(TestSupport::relDevFinite(arma::mat(mlr.yFit / f), mlrRef.yFit) < 1e-10);
            QVERIFY(TestSupport::relDevFinite(mlr.yStudentized, mlrRef.yStudentized) < 1e-10);
            QCOMPARE(Models::fitLatentModel(data.X, data.y * f, lp, pls), ResultOk);
            QVERIFY(TestSupport::relDevFinite(arma::mat(pls.yFit / f), plsRef.yFit) < 1e-10);
            QVERIFY(TestSupport::relDevFinite(pls.yStudentized, plsRef.yStudentized) < 1e-10);
            QVERIFY(!pls.representable);
        }
    }

    // The SVR grid search and fit judge y of any magnitude: every cell's RMSE
    // is a positive finite number and its Q² at most 1, where squared errors
    // would overflow (every cell inf, the first one "best") or vanish (every
    // cell 0); the fit's RMSEC and RMSECV are the norms of its residuals.
    void svrStatistics()
    {
        const arma::mat Xs = data.X.cols(arma::regspace<arma::uvec>(0, 40, 400));
        for (const double f : {1e200, 1e-200}) {
            const arma::vec y = data.y * f;
            SVM::GridSearchParameters p;
            p.svm.svm = SVM::defaultParameter();
            p.svm.svm.svm_type = EPSILON_SVR;
            p.svm.cvIndex = blocks(Xs.n_rows, 5);
            p.cStart = p.cEnd = 0;
            p.gammaStart = -2;
            p.gammaEnd = 0;
            SVM::SVC_GridSearch g;
            QCOMPARE(SVM::gridSearch(Xs, y, p, g), ResultOk);
            QVERIFY(g.scores.is_finite() && arma::all(arma::vectorise(g.scores) > 0.0));
            QVERIFY(g.secondary.is_finite() && arma::all(arma::vectorise(g.secondary) <= 1.0));
            const arma::uvec cells = arma::find(g.scores == g.scores.min());
            QCOMPARE(g.bestCIndex + g.bestGammaIndex * g.scores.n_rows, cells[0]);

            SVM::SvmParameters sp = p.svm;
            SVM::SvmResult m;
            QCOMPARE(SVM::fitSvr(Xs, y, sp, m), ResultOk);
            const double rootN = std::sqrt(double(y.n_elem));
            QVERIFY(std::isfinite(m.rmsec) && m.rmsec > 0.0 && std::isfinite(m.rmsecv) && m.rmsecv > 0.0);
            const arma::vec r = (y - m.yFit) / f, rcv = (y - m.yCV) / f;
            QVERIFY(std::abs(m.rmsec / f - arma::norm(r) / rootN) <= 1e-12 * arma::norm(r) / rootN);
            QVERIFY(std::abs(m.rmsecv / f - arma::norm(rcv) / rootN) <= 1e-12 * arma::norm(rcv) / rootN);
        }
    }

    // The y scores of O-PLS, u = y'/q, are formed where the fit runs, before
    // q is scaled back: at these factors q^2 lies beyond a double (or, at
    // 1e160, among its subnormal numbers).
    void oplsYScores()
    {
        const LatentModelParameters p = latent(LatentModelKind::PLS, 4, data.X.n_rows);
        OPLS::OplsResult ref;
        QCOMPARE(OPLS::fitOpls(data.X, data.y, p, ref), ResultOk);
        QVERIFY(arma::all(arma::vectorise(arma::abs(ref.yScores)) > 0.0));
        for (const double f : {1e200, 1e-200, 1e-155, 1e160}) {
            OPLS::OplsResult got;
            QCOMPARE(OPLS::fitOpls(data.X * f, data.y, p, got), ResultOk);
            const double dev = TestSupport::relDevFinite(arma::mat(got.yScores / f), ref.yScores);
            QVERIFY2(dev < 1e-10, qPrintable(QStringLiteral("x %1: %2").arg(f).arg(dev)));
            QVERIFY(!arma::any(arma::vectorise(got.yScoresOrthogonal) != 0.0));
        }
    }

    // Rows of very different magnitude in one matrix: each row of SNV, unit
    // vector normalisation and the column standard deviations of
    // autoscaling come out as for that row or column alone.
    void mixedMagnitudes()
    {
        arma::mat X = data.X.rows(0, 5);
        const arma::vec factor{1e200, 1.0, 1e-200, 1e300, 1e-300, 3.0};
        X.each_col() %= factor;
        QString msg;
        const ComputeContext ctx{1, nullptr, &msg};
        arma::mat snv, unit, ref;
        QCOMPARE(SNV(X, snv, ctx), ResultOk);
        NormalizeParameters np;
        np.method = NormalizeUnitVector;
        QCOMPARE(Normalize(X, np, unit, ctx), ResultOk);
        for (arma::uword r = 0; r < X.n_rows; ++r) {
            QCOMPARE(SNV(data.X.row(r), ref, ctx), ResultOk);
            QVERIFY2(TestSupport::relDevFinite(snv.row(r), ref) < 1e-10, qPrintable(QStringLiteral("SNV row %1").arg(r)));
            QCOMPARE(Normalize(data.X.row(r), np, ref, ctx), ResultOk);
            QVERIFY2(TestSupport::relDevFinite(unit.row(r), ref) < 1e-10, qPrintable(QStringLiteral("unit vector row %1").arg(r)));
        }
        CenterScaleParameters cp;
        cp.scale = ScaleStandardDeviation;
        arma::mat auto1, auto2;
        QCOMPARE(CenterScale(X.t(), cp, auto1, ctx), ResultOk);
        QCOMPARE(CenterScale(arma::mat(data.X.rows(0, 5).t()), cp, auto2, ctx), ResultOk);
        QVERIFY(TestSupport::relDevFinite(auto1, auto2) < 1e-10);
    }
};

QTEST_GUILESS_MAIN(TestMagnitudes)
#include "test_magnitudes.moc"
