// Discriminant PLS, O-PLS, SVM, KNN, K-means and HCA against scikit-learn and
// scipy (fixture made by tests/reference/make_classifier_references.py), the
// O-PLS/PLS identity, and the refusals of bad input.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "algorithms/classify/Clustering.h"
#include "algorithms/classify/ClusteringCommon.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/Opls.h"
#include "algorithms/models/PlsDa.h"
#include "algorithms/svm/Svm.h"
#include "support/MetricDistances.h"
#include "support/NirSets.h"
#include "support/ReferenceFixture.h"
#include "support/Tolerance.h"

using namespace KVB;
using TestSupport::Fixture;
using TestSupport::loadFixture;
using TestSupport::relDev;

namespace {

struct Nir
{
    arma::mat X, Y;
};

Nir loadCsv(const QString& name, int nY)
{
    Nir d;
    const TestSupport::NirSet set = TestSupport::readNirSet(name);
    if (set.isEmpty())
        return d;
    d.Y = set.values.cols(0, arma::uword(nY - 1));
    d.X = set.values.cols(arma::uword(nY), set.values.n_cols - 1);
    return d;
}

arma::Col<unsigned int> blocks(int n, int k)
{
    arma::Col<unsigned int> seg;
    Gfun::makeCVindex(CV_Blocks, k, 1, n, seg);
    return seg;
}

// Rows of a distance check: the Euclidean distance at magnitudes, two of
// them beyond the squares doubles hold; the squared one where they hold it.
void euclideanMagnitudeRows()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("squared");
    for (const double f : {1.0, 1e-120, 1e-200, 1e200})
        QTest::newRow(qPrintable(QStringLiteral("Euclidean x %1").arg(f))) << f << false;
    for (const double f : {1.0, 1e-120})
        QTest::newRow(qPrintable(QStringLiteral("squared Euclidean x %1").arg(f))) << f << true;
}

// Where a clustering's centroid is not the mean of its members to rounding
// (a few ulps, per sample, of the members' and the centroid's magnitudes):
// the cluster and variable; empty when every centroid is.
QString centroidOffItsMean(const arma::mat& X, const KMeans::KMeansResult& r)
{
    const double eps = std::numeric_limits<double>::epsilon();
    for (arma::uword c = 0; c < r.centroids.n_rows; ++c) {
        const arma::uvec members = arma::find(r.labels == c);
        if (members.is_empty())
            continue;
        const arma::rowvec mean = arma::mean(X.rows(members), 0);
        const arma::rowvec largest =
            arma::max(arma::abs(r.centroids.row(c)), arma::max(arma::abs(X.rows(members)), 0));
        for (arma::uword j = 0; j < X.n_cols; ++j)
            if (std::abs(r.centroids(c, j) - mean[j]) > 4.0 * double(X.n_rows) * eps * largest[j])
                return QStringLiteral("cluster %1, variable %2: %3 from its members' mean")
                    .arg(c)
                    .arg(j)
                    .arg(std::abs(r.centroids(c, j) - mean[j]));
    }
    return QString();
}

// Lloyd's iterations as written, from the centroids C: each sample to its
// nearest centroid (the norm of the difference), each centroid the mean of
// its members, until no sample moves. The labels.
arma::uvec plainLloyd(const arma::mat& X, arma::mat C)
{
    arma::uvec labels(X.n_rows, arma::fill::value(C.n_rows));
    for (int pass = 0; pass < 1000; ++pass) {
        arma::uvec next(X.n_rows);
        for (arma::uword i = 0; i < X.n_rows; ++i) {
            arma::vec d(C.n_rows);
            for (arma::uword c = 0; c < C.n_rows; ++c)
                d[c] = arma::norm(X.row(i) - C.row(c));
            next[i] = d.index_min();
        }
        if (arma::all(next == labels))
            break;
        labels = next;
        for (arma::uword c = 0; c < C.n_rows; ++c)
            if (arma::any(labels == c))
                C.row(c) = arma::mean(X.rows(arma::find(labels == c)), 0);
    }
    return labels;
}

} // namespace

class TestClassifiers : public QObject
{
    Q_OBJECT

private:
    Fixture fx;
    Nir tecator, gasoline;

private slots:
    void initTestCase()
    {
        fx = loadFixture(QStringLiteral("classifiers_sklearn.txt"));
        tecator = loadCsv(QStringLiteral("tecator.csv"), 3);
        gasoline = loadCsv(QStringLiteral("gasoline.csv"), 1);
        QVERIFY(!fx.empty());
        QCOMPARE(tecator.X.n_rows, arma::uword(215));
        QCOMPARE(gasoline.X.n_cols, arma::uword(401));
    }

    // PLS-DA on the class column and PLS2-DA on the dummy matrix predict as
    // sklearn's PLSRegression; classes follow the coding rules.
    void discriminantPlsMatchesSklearn()
    {
        const arma::vec cls = fx["tecator_class"].col(0);
        LatentModelParameters p;
        p.maxComponents = 8;
        p.algorithm = PLS1::PLS_NIPALS;
        p.cvIndex = blocks(215, 5);
        PLSDA::PlsDaResult da;
        QCOMPARE(PLSDA::fitPlsDa(tecator.X, cls, p, da), ResultOk);
        QVERIFY(relDev(da.pls.yFit, fx["plsda_fitted"]) < 1e-8);
        arma::mat T = da.pls.factors.T;
        const arma::mat& Tr = fx["plsda_scores"];
        for (arma::uword k = 0; k < T.n_cols; ++k)
            if (arma::dot(T.col(k), Tr.col(k)) < 0)
                T.col(k) *= -1;
        QVERIFY(relDev(T, Tr) < 1e-8);
        QCOMPARE(da.pls.diagnostics.size(), size_t(1));
        // Nearest class value, from sklearn's predictions.
        const arma::mat& ref = fx["plsda_fitted"];
        for (arma::uword a = 0; a < 8; ++a)
            for (arma::uword i = 0; i < 215; ++i)
                QCOMPARE(da.calibration.predicted(i, a), ref(i, a) > 0.5 ? 1.0 : 0.0);
        QCOMPARE(da.validation.predicted.n_cols, arma::uword(8));
        // Two classes: the sensitivity of one is the specificity of the other.
        QVERIFY(arma::approx_equal(da.calibration.sensitivity.col(0), da.calibration.specificity.col(1), "absdiff", 1e-12));
        QVERIFY(da.calibration.auc.min() > 0.5 && da.calibration.auc.max() <= 1.0);

        PLSDA::PlsDaResult da2;
        QCOMPARE(PLSDA::fitPls2Da(tecator.X, cls, p, da2), ResultOk);
        QCOMPARE(da2.yCoded.n_cols, arma::uword(2));
        QVERIFY(relDev(da2.pls.yFit, fx["pls2da_fitted"]) < 1e-7);
        QCOMPARE(da2.pls.diagnostics.size(), size_t(2));
        const arma::mat& ref2 = fx["pls2da_fitted"];
        for (arma::uword a = 0; a < 8; ++a)
            for (arma::uword i = 0; i < 215; ++i)
                QCOMPARE(da2.calibration.predicted(i, a), ref2(i, 2 * a + 1) > ref2(i, 2 * a) ? 1.0 : 0.0);

        arma::mat classes, yhat;
        QString msg;
        QCOMPARE(PLSDA::predictPlsDa(da, tecator.X.rows(0, 9), classes, yhat, msg), ResultOk);
        QVERIFY(arma::approx_equal(classes, da.calibration.predicted.rows(0, 9), "absdiff", 0));
    }

    // The ROC area by the trapezoid rule, with ties, and the nearest-class rule.
    void rocAndNearestClass()
    {
        QCOMPARE(ClassStats::rocAuc(arma::vec{0.1, 0.4, 0.35, 0.8}, arma::uvec{0, 0, 1, 1}), 0.75);
        QCOMPARE(ClassStats::rocAuc(arma::vec{1, 1, 1, 1}, arma::uvec{0, 1, 0, 1}), 0.5);
        QVERIFY(std::isnan(ClassStats::rocAuc(arma::vec{1, 2}, arma::uvec{1, 1})));
        const arma::vec got = ClassStats::nearestClass(arma::vec{1.5, 1.49, 2.6, -7}, arma::vec{1, 2, 3});
        QVERIFY(arma::approx_equal(got, arma::vec{1, 1, 3, 1}, "absdiff", 0));
    }

    // O-PLS with A - 1 orthogonal components predicts as PLS with A
    // components, in calibration and in cross-validation.
    void oplsEqualsPls()
    {
        LatentModelParameters p;
        p.maxComponents = 6;
        p.cvIndex = blocks(60, 6);
        OPLS::OplsResult o;
        QCOMPARE(OPLS::fitOpls(gasoline.X, gasoline.Y, p, o), ResultOk);
        LatentModelResult pls;
        p.kind = LatentModelKind::PLS;
        QCOMPARE(Models::fitLatentModel(gasoline.X, gasoline.Y, p, pls), ResultOk);
        QVERIFY(relDev(o.yFit, pls.yFit) < 1e-8);
        QVERIFY(relDev(o.yCV, pls.yCV) < 1e-8);
        QVERIFY(relDev(o.coefficients, pls.coefficients) < 1e-8);
        // The orthogonal scores are orthogonal to y and to the predictive score.
        const arma::vec yc = gasoline.Y.col(0) - arma::mean(gasoline.Y.col(0));
        for (arma::uword k = 0; k < o.tOrthogonal.n_cols; ++k) {
            QVERIFY(std::abs(arma::dot(o.tOrthogonal.col(k), yc)) < 1e-8 * arma::norm(o.tOrthogonal.col(k)) * arma::norm(yc));
            QVERIFY(std::abs(arma::dot(o.tOrthogonal.col(k), o.tPredictive.col(5))) < 1e-8 * arma::norm(o.tOrthogonal.col(k)) * arma::norm(o.tPredictive.col(5)));
        }
        QVERIFY(arma::all(arma::abs(o.sPlotCorrelation.col(0)) <= 1.0 + 1e-12));
        QCOMPARE(o.t2.n_cols, arma::uword(6));
        OPLS::OplsPrediction pr;
        QString msg;
        QCOMPARE(OPLS::predictOpls(o, gasoline.X, pr, msg), ResultOk);
        QVERIFY(relDev(pr.yPredicted, o.yFit) < 1e-10);

        OPLS::OplsDaResult da;
        p.cvIndex = blocks(215, 5);
        QCOMPARE(OPLS::fitOplsDa(tecator.X, fx["tecator_class"].col(0), p, da), ResultOk);
        QVERIFY(da.validation.errors.min() < 0.2);
    }

    // SVC and SVR at one grid point match sklearn's pooled cross-validation
    // on the same segments; the grid tables match sklearn's over the same grid.
    void svmMatchesSklearn()
    {
        const arma::vec cls = fx["tecator_class"].col(0);
        SVM::SvmParameters sp;
        sp.svm = SVM::defaultParameter();
        sp.svm.C = 1.0;
        sp.svm.gamma = 0.1;
        sp.cvIndex = blocks(215, 5);
        sp.threads = 3;
        SVM::SvmResult svc;
        QCOMPARE(SVM::fitSvc(tecator.X, cls, sp, svc), ResultOk);
        QVERIFY(arma::approx_equal(svc.yCV, arma::vec(fx["svc_cv_pred"].col(0)), "absdiff", 0));
        QCOMPARE(svc.accuracyCV, fx["svc_grid_accuracy"](1, 1));

        SVM::GridSearchParameters gp;
        gp.svm = sp;
        gp.cStart = 2;   // reversed bounds are swapped
        gp.cEnd = -1;
        gp.cStep = 1;
        gp.gammaStart = -2;
        gp.gammaEnd = 0;
        gp.gammaStep = 1;
        SVM::SVC_GridSearch grid;
        QCOMPARE(SVM::gridSearch(tecator.X, cls, gp, grid), ResultOk);
        QVERIFY(arma::approx_equal(grid.cValues, arma::vec(fx["svc_grid_c"].col(0)), "absdiff", 1e-12));
        // Every cell as libsvm's own kernel run through fitSvc; sklearn's
        // bundled libsvm differs from libsvm 3.24 on one borderline sample
        // of one cell (C = 100, gamma = 0.01), so against it within one sample.
        for (arma::uword c = 0; c < 4; ++c)
            for (arma::uword g = 0; g < 3; ++g) {
                SVM::SvmParameters q = sp;
                q.svm.C = std::pow(10.0, grid.cValues[c]);
                q.svm.gamma = std::pow(10.0, grid.gammaValues[g]);
                SVM::SvmResult direct;
                QCOMPARE(SVM::fitSvc(tecator.X, cls, q, direct), ResultOk);
                QCOMPARE(grid.scores(c, g), direct.accuracyCV);
            }
        QVERIFY(arma::abs(grid.scores - fx["svc_grid_accuracy"]).max() <= 100.0 / 215 + 1e-9);
        const arma::uword best = fx["svc_grid_accuracy"].index_max();
        QCOMPARE(grid.bestCIndex, best % 4);
        QCOMPARE(grid.bestGammaIndex, best / 4);

        const arma::vec y = gasoline.Y.col(0);
        sp.svm.svm_type = EPSILON_SVR;
        sp.svm.C = 10;
        sp.svm.gamma = 1;
        sp.svm.p = 0.1;
        sp.cvIndex = blocks(60, 5);
        SVM::SvmResult svr;
        QCOMPARE(SVM::fitSvr(gasoline.X, y, sp, svr), ResultOk);
        QVERIFY(relDev(svr.yCV, fx["svr_cv_pred"]) < 1e-6);
        QVERIFY(std::abs(svr.rmsecv - fx["svr_grid_rmse"](1, 1)) < 1e-6 * fx["svr_grid_rmse"](1, 1));
        gp.svm = sp;
        gp.cStart = 0;
        gp.cEnd = 2;
        gp.gammaStart = -1;
        gp.gammaEnd = 1;
        SVM::SVR_GridSearch rg;
        QCOMPARE(SVM::gridSearch(gasoline.X, y, gp, rg), ResultOk);
        QVERIFY(relDev(rg.scores, fx["svr_grid_rmse"]) < 1e-6);
        const arma::uword rbest = fx["svr_grid_rmse"].index_min();
        QCOMPARE(rg.bestCIndex, rbest % 3);
        QCOMPARE(rg.bestGammaIndex, rbest / 3);
    }

    // Records libsvm must not see, and a cancelled grid search.
    void svmRefusals()
    {
        const arma::vec cls = fx["tecator_class"].col(0);
        struct Case { const char* what; int type; double C, nu, gamma; };
        const Case cases[] = {{"C = 0", C_SVC, 0, 0.5, 0.1}, {"nu = 0", NU_SVC, 1, 0, 0.1},
                              {"gamma < 0", C_SVC, 1, 0.5, -1}, {"nu-SVR nu > 1", NU_SVR, 1, 1.5, 0.1}};
        for (const Case& c : cases) {
            SVM::SvmParameters sp;
            sp.svm = SVM::defaultParameter();
            sp.svm.svm_type = c.type;
            sp.svm.C = c.C;
            sp.svm.nu = c.nu;
            sp.svm.gamma = c.gamma;
            SVM::SvmResult r;
            const Result code = c.type == NU_SVR ? SVM::fitSvr(tecator.X, tecator.Y.col(1), sp, r)
                                                 : SVM::fitSvc(tecator.X, cls, sp, r);
            QVERIFY2(code != ResultOk && !r.message.isEmpty() && !r.model, c.what);
        }
        // A kept weight count with no arrays trains without class weights.
        SVM::SvmParameters sp;
        sp.svm = SVM::defaultParameter();
        sp.svm.gamma = 0.1;
        sp.svm.nr_weight = 2;
        SVM::SvmResult r;
        QCOMPARE(SVM::fitSvc(tecator.X, cls, sp, r), ResultOk);
        // Cancelled before the first training: the search says it failed.
        KVB_OrvaneDLL_Control_Data control(false, true);
        SVM::SVC_GridSearch grid;
        const Result code = SVM::svcGridSearch(tecator.X, arma::mat(cls), arma::rowvec(), SVM::defaultParameter(), grid,
                                               10, -1, 1, -1, 1, 1, 1, CV_Blocks, CV_Y_Original, 5, 1,
                                               arma::Col<unsigned int>(), CDataPretreat::CenterMean,
                                               CDataPretreat::ScaleNone, control, nullptr, nullptr);
        QCOMPARE(code, ResultCancelled);
        QVERIFY(grid.message.startsWith(QStringLiteral("The grid search failed")));
        QVERIFY(grid.scores.is_empty());
    }

    // KNN predictions as KNeighborsClassifier (Euclidean, uniform and
    // distance weights); K chosen by cross-validation.
    void knnMatchesSklearn()
    {
        const arma::vec cls = fx["tecator_class3"].col(0);
        for (auto w : {KNN::DistanceWeightNone, KNN::DistanceWeightReciprocal}) {
            KNN::KnnParameters kp;
            kp.maxK = 7;
            kp.distanceWeight = w;
            kp.cvIndex = blocks(150, 5);
            KNN::KnnResult model;
            QCOMPARE(KNN::fitKnn(tecator.X.rows(0, 149), cls.head(150), kp, model), ResultOk);
            const arma::mat& ref = fx[w == KNN::DistanceWeightNone ? "knn_uniform" : "knn_distance"];
            for (int K = 1; K <= 7; ++K) {
                arma::vec got;
                QString msg;
                QCOMPARE(KNN::predictKnn(model, tecator.X.rows(150, 214), K, got, msg), ResultOk);
                QVERIFY2(arma::approx_equal(got, arma::vec(ref.col(K - 1)), "absdiff", 0), qPrintable(QString::number(K)));
            }
            QCOMPARE(model.bestK, int(model.validation.errors.index_min()) + 1);
        }
    }

    void kmeansMatchesSklearn()
    {
        KMeans::KMeansParameters kp;
        kp.clusters = 3;
        kp.maxIterations = 1000;
        kp.useInitialCentroids = true;
        kp.initialCentroids = tecator.X.rows(arma::uvec{0, 50, 100});
        KMeans::KMeansResult r;
        QCOMPARE(KMeans::fitKMeans(tecator.X, kp, r), ResultOk);
        QVERIFY(r.converged);
        QVERIFY(arma::all(arma::conv_to<arma::vec>::from(r.labels) == fx["kmeans_labels"].col(0)));
        QVERIFY(relDev(r.centroids, fx["kmeans_centers"]) < 1e-10);
        // Stopped by the limit after one and two updates of the centroids:
        // labels and within sums of the centroids returned, as scikit-learn
        // gives them (its inertia sums squared distances).
        for (const int limit : {1, 2}) {
            const QString tag = QStringLiteral("kmeans_limit%1_").arg(limit);
            KMeans::KMeansParameters lp = kp;
            lp.maxIterations = limit;
            lp.distance = Gfun::SquaredEuclidean;
            KMeans::KMeansResult s;
            QCOMPARE(KMeans::fitKMeans(tecator.X, lp, s), ResultOk);
            QVERIFY(!s.converged);
            QVERIFY(arma::all(arma::conv_to<arma::vec>::from(s.labels) == fx[tag + "labels"].col(0)));
            QVERIFY(relDev(s.centroids, fx[tag + "centers"]) < 1e-10);
            QVERIFY2(std::abs(s.totalWithin - fx[tag + "inertia"](0, 0)) < 1e-10 * fx[tag + "inertia"](0, 0),
                     qPrintable(QStringLiteral("%1 passes: %2, scikit-learn %3")
                                    .arg(limit)
                                    .arg(s.totalWithin, 0, 'g', 17)
                                    .arg(fx[tag + "inertia"](0, 0), 0, 'g', 17)));
        }
        // Seeded random and refined starts repeat themselves.
        kp.useInitialCentroids = false;
        kp.refinedStart = true;
        kp.percentage = 0.2;
        kp.overClustering = 1.5;
        KMeans::KMeansResult a, b;
        QCOMPARE(KMeans::fitKMeans(tecator.X, kp, a), ResultOk);
        QCOMPARE(KMeans::fitKMeans(tecator.X, kp, b), ResultOk);
        QVERIFY(arma::all(a.labels == b.labels));
        QCOMPARE(a.centroids.n_rows, arma::uword(3));
    }

    // Each within-cluster sum adds its members' distances to their centroid
    // taken from the differences: a cluster of one sample (a far outlier
    // added to the gasoline spectra) sums to 0, and every sum agrees with
    // the members' distances at any magnitude of the data. Applied to new
    // samples, the model takes every distance from the differences as well:
    // a sample on the one-sample centroid is at 0 from it.
    void kmeansWithinSums_data()
    {
        euclideanMagnitudeRows();
    }
    void kmeansWithinSums()
    {
        QFETCH(double, factor);
        QFETCH(bool, squared);
        const arma::mat X = arma::join_cols(gasoline.X, gasoline.X.row(24) + 1.0) * factor;
        const arma::uword outlier = X.n_rows - 1;
        KMeans::KMeansParameters kp;
        kp.clusters = 3;
        kp.distance = squared ? Gfun::SquaredEuclidean : Gfun::Euclidean;
        kp.useInitialCentroids = true;
        kp.initialCentroids = X.rows(arma::uvec{0, 30, outlier});
        KMeans::KMeansResult r;
        QCOMPARE(KMeans::fitKMeans(X, kp, r), ResultOk);
        QCOMPARE(r.clusterSizes[2], arma::uword(1));
        QCOMPARE(r.labels[outlier], arma::uword(2));
        QCOMPARE(r.withinSum[2], 0.0);
        QCOMPARE(r.distances(outlier, 2), 0.0);
        for (arma::uword c = 0; c < 3; ++c) {
            double direct = 0;
            for (const arma::uword i : arma::uvec(arma::find(r.labels == c))) {
                const double d = arma::norm(X.row(i) - r.centroids.row(c));
                direct += squared ? d * d : d;
                QVERIFY2(std::abs(r.distances(i, c) - (squared ? d * d : d)) <= 1e-12 * (squared ? d * d : d),
                         qPrintable(QStringLiteral("sample %1: %2, directly %3").arg(i).arg(r.distances(i, c)).arg(d)));
            }
            QVERIFY2(std::abs(r.withinSum[c] - direct) <= 1e-12 * direct,
                     qPrintable(QStringLiteral("cluster %1: %2, directly %3").arg(c).arg(r.withinSum[c]).arg(direct)));
        }

        arma::uvec labels;
        arma::mat D;
        QString msg;
        QCOMPARE(KMeans::predictKMeans(r, X, labels, D, msg), ResultOk);
        QVERIFY(arma::all(labels == r.labels));
        QCOMPARE(D(outlier, 2), 0.0);
        for (arma::uword i = 0; i < X.n_rows; ++i)
            for (arma::uword c = 0; c < 3; ++c) {
                const double d = arma::norm(X.row(i) - r.centroids.row(c));
                const double want = squared ? d * d : d;
                QVERIFY2(std::abs(D(i, c) - want) <= 1e-12 * want,
                         qPrintable(QStringLiteral("new sample %1, cluster %2: %3, directly %4")
                                        .arg(i).arg(c).arg(D(i, c)).arg(want)));
            }
    }

    // A run stopped by its iteration limit (with the Hamming measure on
    // real-valued spectra a run hardly ever converges) reports the
    // centroids it returns: every distance is that sample's distance to a
    // returned centroid, each within sum adds those of its members, the
    // labels are the nearest centroids (the model puts its own training
    // samples where the fit did), and no cluster is empty.
    void kmeansAtTheIterationLimit_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("clusters");
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("Euclidean, 1 pass") << int(Gfun::Euclidean) << 1 << 4 << 7u;
        QTest::newRow("Euclidean, 2 passes") << int(Gfun::Euclidean) << 2 << 4 << 7u;
        QTest::newRow("Hamming, 2 passes") << int(Gfun::Hamming) << 2 << 8 << 7u;
        // The last assignment leaves a cluster empty; it takes a sample.
        QTest::newRow("Hamming, 2 passes, a cluster emptied") << int(Gfun::Hamming) << 2 << 4 << 6u;
    }
    void kmeansAtTheIterationLimit()
    {
        QFETCH(int, distance);
        QFETCH(int, limit);
        QFETCH(int, clusters);
        QFETCH(unsigned, seed);
        const bool hamming = distance == Gfun::Hamming;
        const arma::mat& X = gasoline.X;
        KMeans::KMeansParameters kp;
        kp.clusters = clusters;
        kp.distance = Gfun::Distance_Type(distance);
        kp.maxIterations = limit;
        kp.seed = seed;
        KMeans::KMeansResult r;
        QVERIFY2(KMeans::fitKMeans(X, kp, r) == ResultOk, qPrintable(r.message));
        QVERIFY(!r.converged);
        QCOMPARE(r.iterations, limit);
        const arma::uword k = arma::uword(clusters);
        QCOMPARE(r.centroids.n_rows, k);
        arma::mat direct(X.n_rows, k);
        for (arma::uword i = 0; i < X.n_rows; ++i)
            for (arma::uword c = 0; c < k; ++c)
                direct(i, c) = hamming ? arma::mean(arma::conv_to<arma::rowvec>::from(X.row(i) != r.centroids.row(c)))
                                       : arma::norm(X.row(i) - r.centroids.row(c));
        QVERIFY2(relDev(r.distances, direct) <= 1e-12, qPrintable(QString::number(relDev(r.distances, direct))));
        double total = 0;
        for (arma::uword c = 0; c < k; ++c) {
            const arma::uvec members = arma::find(r.labels == c);
            QVERIFY2(members.n_elem > 0, qPrintable(QStringLiteral("cluster %1 is empty").arg(c)));
            QCOMPARE(r.clusterSizes[c], members.n_elem);
            double sum = 0;
            for (const arma::uword i : members)
                sum += direct(i, c);
            QVERIFY2(std::abs(r.withinSum[c] - sum) <= 1e-12 * sum,
                     qPrintable(QStringLiteral("cluster %1: %2, from the centroid %3")
                                    .arg(c)
                                    .arg(r.withinSum[c])
                                    .arg(sum)));
            total += sum;
        }
        QVERIFY(std::abs(r.totalWithin - total) <= 1e-12 * total);
        arma::uvec labels;
        arma::mat D;
        QString msg;
        QVERIFY2(KMeans::predictKMeans(r, X, labels, D, msg) == ResultOk, qPrintable(msg));
        const arma::uvec moved = arma::find(labels != r.labels);
        QVERIFY2(moved.is_empty(), qPrintable(QStringLiteral("%1 samples relabelled, the first %2")
                                                  .arg(moved.n_elem)
                                                  .arg(moved.is_empty() ? 0 : moved[0] + 1)));
        QVERIFY(arma::approx_equal(D, r.distances, "absdiff", 0.0));
    }

    // The distances of new samples to the training samples (KNN's cross-
    // validation and predictions, K-means' new samples) are taken from
    // their differences: a sample equal to a training sample is at exactly
    // 0 from it, and every distance is the norm of the difference at any
    // magnitude of the data, that of a pair differing in one value by about
    // 1e-170 of the data's size among them (its square is below the
    // smallest double).
    void crossDistances_data()
    {
        euclideanMagnitudeRows();
    }
    void crossDistances()
    {
        QFETCH(double, factor);
        QFETCH(bool, squared);
        arma::mat R = tecator.X.rows(0, 149) * factor;
        arma::mat Q = tecator.X.rows(140, 214) * factor;   // its first ten rows are the last ten of R
        if (!squared) {
            R(3, 0) = 0.0;
            arma::rowvec twin = R.row(3);
            twin[0] = std::max(1e-170 * factor, 1e-300);
            Q = arma::join_cols(Q, twin);
        }
        arma::mat D;
        QString msg;
        QCOMPARE(cluCrossDistances(Q, R, squared ? Gfun::SquaredEuclidean : Gfun::Euclidean, 2, {},
                                   ComputeContext{2, nullptr, &msg}, D),
                 ResultOk);
        QCOMPARE(D.n_rows, Q.n_rows);
        QCOMPARE(D.n_cols, R.n_rows);
        for (arma::uword k = 0; k < 10; ++k)
            QCOMPARE(D(k, 140 + k), 0.0);
        for (arma::uword i = 0; i < Q.n_rows; ++i)
            for (arma::uword j = 0; j < R.n_rows; ++j) {
                const double d = arma::norm(Q.row(i) - R.row(j));
                const double want = squared ? d * d : d;
                QVERIFY2(std::abs(D(i, j) - want) <= 1e-12 * want,
                         qPrintable(QStringLiteral("(%1, %2): %3, directly %4").arg(i).arg(j).arg(D(i, j)).arg(want)));
            }
    }

    // With reciprocal distance weights, training samples at 0 from a sample
    // take all the weight, however close others lie (two copies of a sample
    // times 1 + 1e-12, of another class): each calibration sample is given
    // its own class, a held-out sample that of its copy in another segment,
    // and a new sample equal to a training sample that sample's class, for
    // every K and at any magnitude of the data.
    void knnExactMatches_data()
    {
        QTest::addColumn<double>("factor");
        for (const double f : {1.0, 1e-200, 1e200})
            QTest::newRow(qPrintable(QStringLiteral("x %1").arg(f))) << f;
    }
    void knnExactMatches()
    {
        QFETCH(double, factor);
        const arma::vec cls = fx["tecator_class3"].col(0);
        const arma::uword r = 7, copy = 150, twin = 151;
        arma::vec y = cls.head(150);
        const double own = y[r];
        const double other = own == y.min() ? y.max() : y.min();
        const arma::rowvec near = tecator.X.row(r) * (1.0 + 1e-12);
        const arma::mat X = arma::join_cols(tecator.X.rows(0, 149), tecator.X.row(r), near, near) * factor;
        y = arma::join_cols(y, arma::vec{own, other, other});
        KNN::KnnParameters kp;
        kp.maxK = 7;
        kp.distanceWeight = KNN::DistanceWeightReciprocal;
        kp.cvIndex = blocks(int(X.n_rows), 5);
        QVERIFY(kp.cvIndex[r] != kp.cvIndex[copy]);
        KNN::KnnResult model;
        QCOMPARE(KNN::fitKnn(X, y, kp, model), ResultOk);
        QVERIFY(arma::all(arma::vectorise(model.calibration.predicted) == arma::repmat(y, 7, 1)));
        QCOMPARE(model.calibration.errors.max(), 0.0);
        QVERIFY(arma::all(model.validation.predicted.row(r) == own));
        QVERIFY(arma::all(model.validation.predicted.row(copy) == own));
        for (int K = 1; K <= kp.maxK; ++K) {
            arma::vec got;
            QString msg;
            QCOMPARE(KNN::predictKnn(model, X.rows(arma::uvec{r, twin}), K, got, msg), ResultOk);
            QCOMPARE(got[0], own);
            QCOMPARE(got[1], other);
        }
    }

    // The standardized Euclidean and Mahalanobis distances weigh the
    // variables by the training samples alone (the gasoline spectra: 401
    // variables, 45 training samples). A new sample gets the same class,
    // cluster and distances predicted alone as with 15 others, a copy of a
    // training sample among them those of that sample; a KNN cross-
    // validation classifies each segment as a model of the other segments
    // does.
    void metricOfTheTrainingSamples_data()
    {
        QTest::addColumn<int>("distance");
        QTest::newRow("standardized Euclidean") << int(Gfun::StandardizedEuclidean);
        QTest::newRow("Mahalanobis") << int(Gfun::Mahalanobis);
    }
    void metricOfTheTrainingSamples()
    {
        QFETCH(int, distance);
        const auto type = Gfun::Distance_Type(distance);
        const arma::mat train = gasoline.X.rows(0, 44);
        const arma::mat fresh = arma::join_cols(gasoline.X.rows(45, 59), gasoline.X.row(3));
        const arma::uword copy = fresh.n_rows - 1;
        const arma::vec octane = gasoline.Y.col(0).head(45);
        const arma::vec cls = arma::conv_to<arma::vec>::from(octane > arma::median(octane)) + 1.0;
        QString msg;

        KNN::KnnParameters kp;
        kp.maxK = 5;
        kp.distance = type;
        kp.distanceWeight = KNN::DistanceWeightReciprocal;
        kp.center = CDataPretreat::CenterMean;
        kp.cvIndex = blocks(45, 5);
        KNN::KnnResult knn;
        QVERIFY2(KNN::fitKnn(train, cls, kp, knn) == ResultOk, qPrintable(knn.message));
        for (int K = 1; K <= kp.maxK; ++K) {
            arma::vec together;
            QVERIFY2(KNN::predictKnn(knn, fresh, K, together, msg) == ResultOk, qPrintable(msg));
            QCOMPARE(together[copy], cls[3]);
            for (arma::uword i = 0; i < fresh.n_rows; ++i) {
                arma::vec alone;
                QVERIFY2(KNN::predictKnn(knn, fresh.row(i), K, alone, msg) == ResultOk, qPrintable(msg));
                QVERIFY2(alone[0] == together[i], qPrintable(QStringLiteral("K = %1, sample %2").arg(K).arg(i)));
            }
        }
        KNN::KnnParameters single = kp;
        single.cvIndex.reset();
        for (const arma::uvec& out : Gfun::cvSegments(kp.cvIndex)) {
            arma::uvec mask(45, arma::fill::ones);
            mask.elem(out).zeros();
            const arma::uvec in = arma::find(mask);
            KNN::KnnResult part;
            QVERIFY2(KNN::fitKnn(train.rows(in), cls.elem(in), single, part) == ResultOk, qPrintable(part.message));
            for (int K = 1; K <= kp.maxK; ++K) {
                arma::vec got;
                QVERIFY2(KNN::predictKnn(part, train.rows(out), K, got, msg) == ResultOk, qPrintable(msg));
                const arma::vec cv = knn.validation.predicted.col(arma::uword(K - 1));
                QVERIFY2(arma::all(got == cv.elem(out)),
                         qPrintable(QStringLiteral("K = %1, segment of sample %2").arg(K).arg(out[0])));
            }
        }

        KMeans::KMeansParameters mp;
        mp.clusters = 3;
        mp.distance = type;
        mp.useInitialCentroids = true;
        mp.initialCentroids = train.rows(arma::uvec{0, 20, 40});
        KMeans::KMeansResult km;
        QVERIFY2(KMeans::fitKMeans(train, mp, km) == ResultOk, qPrintable(km.message));
        QVERIFY(km.converged);
        arma::uvec labels;
        arma::mat D;
        QVERIFY2(KMeans::predictKMeans(km, fresh, labels, D, msg) == ResultOk, qPrintable(msg));
        QCOMPARE(labels[copy], km.labels[3]);
        QVERIFY2(relDev(D.row(copy), km.distances.row(3)) <= 1e-12,
                 qPrintable(QStringLiteral("%1 vs %2 in the fit").arg(D(copy, 0)).arg(km.distances(3, 0))));
        for (arma::uword i = 0; i < fresh.n_rows; ++i) {
            arma::uvec l;
            arma::mat d;
            QVERIFY2(KMeans::predictKMeans(km, fresh.row(i), l, d, msg) == ResultOk, qPrintable(msg));
            QCOMPARE(l[0], labels[i]);
            QVERIFY2(relDev(d, D.row(i)) <= 1e-12,
                     qPrintable(QStringLiteral("sample %1: %2 alone, %3 with the others").arg(i).arg(d(0, 0)).arg(D(i, 0))));
        }
    }

    // K-means measures with the metric of the samples it clusters, the same
    // through the whole fit and for new samples: their distances to the
    // centroids are those written out from the samples' variances or
    // covariance (three groups in six correlated variables and a constant
    // seventh, which the standardized distance leaves out and for which
    // the covariance has no inverse).
    void kmeansMetricOfTheSamples_data()
    {
        QTest::addColumn<bool>("mahalanobis");
        QTest::newRow("standardized Euclidean") << false;
        QTest::newRow("Mahalanobis") << true;
    }
    void kmeansMetricOfTheSamples()
    {
        QFETCH(bool, mahalanobis);
        arma::arma_rng::set_seed(17);
        const arma::mat mix = arma::randu(6, 6) + arma::eye(6, 6);
        arma::mat X = arma::join_rows(arma::randn(60, 6) * mix, arma::mat(60, 1, arma::fill::value(2.5)));
        X.submat(20, 0, 39, 0) += 4.0;
        X.submat(40, 1, 59, 1) += 4.0;
        const arma::mat fresh = arma::join_rows(arma::randn(10, 6) * mix, arma::mat(10, 1, arma::fill::value(2.5)));
        KMeans::KMeansParameters mp;
        mp.clusters = 3;
        mp.distance = mahalanobis ? Gfun::Mahalanobis : Gfun::StandardizedEuclidean;
        mp.useInitialCentroids = true;
        mp.initialCentroids = X.rows(arma::uvec{0, 20, 40});
        KMeans::KMeansResult km;
        QVERIFY2(KMeans::fitKMeans(X, mp, km) == ResultOk, qPrintable(km.message));
        QVERIFY(km.converged);
        const double fit = relDev(km.distances, TestSupport::metricDistances(X, km.centroids, X, mahalanobis));
        QVERIFY2(fit <= 1e-12, qPrintable(QString::number(fit)));
        arma::uvec labels;
        arma::mat D;
        QString msg;
        QVERIFY2(KMeans::predictKMeans(km, fresh, labels, D, msg) == ResultOk, qPrintable(msg));
        const double predicted = relDev(D, TestSupport::metricDistances(fresh, km.centroids, X, mahalanobis));
        QVERIFY2(predicted <= 1e-12, qPrintable(QString::number(predicted)));
    }

    // Samples equal value for value: ten copies of one row, and for three
    // clusters five copies each of two rows, whose means differ from them
    // in the last bits. A run that split copies between clusters drew them
    // to the copy a centroid sat on and back, pass after pass, and ended at
    // its limit unconverged. Now every measure settles within a few passes
    // at any magnitude, and says it converged; each cluster holds copies of
    // one row only, and none is empty (where clusters outnumber the
    // distinct rows a cluster takes a copy, as an emptied cluster takes a
    // sample). The standardized and Mahalanobis distances take no weights
    // from samples all alike and refuse them; the squared Euclidean
    // distances of the two rows times 1e200 or 1e-200 are beyond a double.
    void kmeansOfCopies_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("clusters");
        for (int d = Gfun::Euclidean; d <= Gfun::BrayCurtis; ++d)
            for (const int k : {2, 3})
                QTest::newRow(qPrintable(QStringLiteral("distance %1, K = %2").arg(d).arg(k))) << d << k;
    }
    void kmeansOfCopies()
    {
        QFETCH(int, distance);
        QFETCH(int, clusters);
        const arma::rowvec a{0.1, 0.7, 1.3, 2.9, 0.3, 0.35, 1.7, 0.01, 3.3};
        const arma::rowvec b = arma::reverse(a);
        const arma::mat alike = arma::repmat(a, 10, 1);
        const arma::mat two = arma::join_cols(arma::repmat(a, 5, 1), arma::repmat(b, 5, 1));
        const bool weighted = Gfun::needsMetric(Gfun::Distance_Type(distance));
        for (const double factor : {1.0, 1e200, 1e-200})
            for (const bool allAlike : {true, false}) {
                if (!allAlike && clusters < 3)
                    continue;
                const arma::mat X = (allAlike ? alike : two) * factor;
                const QString what =
                    QStringLiteral("%1 x %2")
                        .arg(allAlike ? QLatin1String("copies of one row") : QLatin1String("copies of two rows"))
                        .arg(factor);
                KMeans::KMeansParameters kp;
                kp.clusters = clusters;
                kp.distance = Gfun::Distance_Type(distance);
                kp.maxIterations = 300;
                KMeans::KMeansResult r;
                const Result status = KMeans::fitKMeans(X, kp, r);
                if (weighted && allAlike) {
                    QVERIFY2(status == ResultError && r.labels.is_empty(), qPrintable(what));
                    QVERIFY2(r.message.startsWith(QStringLiteral("The samples are all alike")), qPrintable(r.message));
                    continue;
                }
                if (distance == Gfun::SquaredEuclidean && !allAlike && factor != 1.0) {
                    QCOMPARE(status, ResultError);
                    QCOMPARE(r.message, ModelStats::magnitudeMessage());
                    continue;
                }
                QVERIFY2(status == ResultOk, qPrintable(what + QStringLiteral(": ") + r.message));
                QVERIFY2(r.converged && r.iterations <= 4,
                         qPrintable(QStringLiteral("%1: %2 passes, converged %3").arg(what).arg(r.iterations).arg(r.converged)));
                QVERIFY2(r.distances.is_finite(), qPrintable(what));
                for (arma::uword c = 0; c < arma::uword(clusters); ++c) {
                    const arma::uvec members = arma::find(r.labels == c);
                    QVERIFY2(!members.is_empty(), qPrintable(QStringLiteral("%1: cluster %2 is empty").arg(what).arg(c)));
                    QCOMPARE(r.clusterSizes[c], members.n_elem);
                    for (const arma::uword i : members)
                        QVERIFY2(arma::all(X.row(i) == X.row(members[0])),
                                 qPrintable(QStringLiteral("%1: cluster %2 mixes rows").arg(what).arg(c)));
                }
            }
    }

    // One sample far from the rest (a gasoline spectrum times 1e14) in a
    // cluster of its own: the other clusters' centroids still move by what
    // their members say. Their rounding was measured by the largest values
    // of all samples, so that true moves of the centroids near the other
    // spectra passed for rounding: the run stopped with centroids a few
    // thousandths off their members' means and samples in other clusters
    // than Lloyd's iterations put them. Centred by the mean, which the far
    // sample draws some 1e12 away from the others, the other spectra lost
    // their last twelve digits: centroids about 1e-4 off their members'
    // means and samples elsewhere than Lloyd's. A shift of the data does not
    // change the Euclidean clusters: every centring gives Lloyd's clusters
    // of the data as they are, the same to the last bit, and the model puts
    // its own samples where the fit did.
    void kmeansWithAFarSample_data()
    {
        QTest::addColumn<int>("center");
        QTest::addColumn<int>("distance");
        const std::pair<int, const char*> centrings[] = {{CDataPretreat::CenterNone, "uncentred"},
                                                         {CDataPretreat::CenterMean, "mean"},
                                                         {CDataPretreat::CenterMedian, "median"},
                                                         {CDataPretreat::CenterMinimum, "minimum"}};
        QTest::addColumn<bool>("meat");
        for (const bool meat : {false, true})
            for (const auto& [c, name] : centrings)
                for (const int d : {int(Gfun::Euclidean), int(Gfun::SquaredEuclidean)})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(meat ? "tecator" : "gasoline"),
                                                      QLatin1String(name),
                                                      QLatin1String(d == Gfun::Euclidean ? "Euclidean" : "squared"))))
                        << c << d << meat;
    }
    void kmeansWithAFarSample()
    {
        QFETCH(int, center);
        QFETCH(int, distance);
        QFETCH(bool, meat);
        const arma::mat X = meat ? arma::mat(arma::join_cols(tecator.X.rows(0, 119), tecator.X.row(7) * 1e14))
                                 : arma::mat(arma::join_cols(gasoline.X, gasoline.X.row(58) * 1e14));
        for (const arma::uvec& start : meat ? std::vector<arma::uvec>{{0, 24, 48, 72, 96}, {5, 30, 61, 90, 120}}
                                            : std::vector<arma::uvec>{{0, 12, 24, 36, 48}, {3, 17, 31, 44, 60}}) {
            KMeans::KMeansParameters kp;
            kp.clusters = 5;
            kp.center = CDataPretreat::CenterMethod(center);
            kp.distance = Gfun::Distance_Type(distance);
            kp.useInitialCentroids = true;
            kp.initialCentroids = X.rows(start);
            KMeans::KMeansResult r;
            QVERIFY2(KMeans::fitKMeans(X, kp, r) == ResultOk, qPrintable(r.message));
            QVERIFY(r.converged);
            const QString off = centroidOffItsMean(X, r);
            QVERIFY2(off.isEmpty(), qPrintable(off));
            const arma::uvec lloyd = plainLloyd(X, kp.initialCentroids);
            QVERIFY2(arma::all(r.labels == lloyd),
                     qPrintable(QStringLiteral("%1 samples elsewhere than Lloyd's").arg(arma::accu(r.labels != lloyd))));
            KMeans::KMeansParameters none = kp;
            none.center = CDataPretreat::CenterNone;
            KMeans::KMeansResult u;
            QVERIFY2(KMeans::fitKMeans(X, none, u) == ResultOk, qPrintable(u.message));
            QVERIFY(arma::all(u.labels == r.labels));
            QVERIFY(arma::approx_equal(u.centroids, r.centroids, "absdiff", 0.0));
            QVERIFY(arma::approx_equal(u.distances, r.distances, "absdiff", 0.0));
            arma::uvec labels;
            arma::mat D;
            QString msg;
            QVERIFY2(KMeans::predictKMeans(r, X, labels, D, msg) == ResultOk, qPrintable(msg));
            QVERIFY(arma::all(labels == r.labels));
            QVERIFY(arma::approx_equal(D, r.distances, "absdiff", 0.0));
        }
    }

    // Rows a few ulps apart (1e-16 steps on values near 1): the centroids,
    // means rounded by about as much as the rows differ, moved by rounding
    // and drew samples back and forth until the limit. Now each mean is
    // rounded once and the runs converge, every centroid its members' mean.
    // The Mahalanobis distance, which would weigh the rounding of the
    // values as much as their differences, refused them uncentred; it takes
    // them from a point of their own now, as every measure a shift does not
    // change, and clusters them centred or not, and so spectra whose
    // differences lie far above the rounding of their values (gasoline
    // shifted by 1e6).
    void kmeansOfRowsUlpsApart_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("center");
        for (const int d : {Gfun::Euclidean, Gfun::SquaredEuclidean, Gfun::StandardizedEuclidean, Gfun::Mahalanobis,
                            Gfun::CityBlock, Gfun::Minkowski, Gfun::Chebychev, Gfun::BrayCurtis})
            QTest::newRow(qPrintable(QStringLiteral("distance %1").arg(d))) << d << int(CDataPretreat::CenterNone);
        QTest::newRow("Mahalanobis, centred") << int(Gfun::Mahalanobis) << int(CDataPretreat::CenterMean);
    }
    void kmeansOfRowsUlpsApart()
    {
        QFETCH(int, distance);
        QFETCH(int, center);
        const arma::rowvec a{0.1, 0.7, 1.3, 2.9, 0.3, 0.35, 1.7, 0.01, 3.3};
        arma::mat X = arma::repmat(a, 20, 1);
        for (arma::uword i = 0; i < X.n_rows; ++i)
            X.row(i) += double(i) * 1e-16;
        for (const int k : {2, 3}) {
            KMeans::KMeansParameters kp;
            kp.clusters = k;
            kp.distance = Gfun::Distance_Type(distance);
            kp.center = CDataPretreat::CenterMethod(center);
            kp.maxIterations = 300;
            kp.P = 3;
            KMeans::KMeansResult r;
            const Result status = KMeans::fitKMeans(X, kp, r);
            QVERIFY2(status == ResultOk, qPrintable(r.message));
            QVERIFY2(r.converged, qPrintable(QStringLiteral("K = %1: %2 passes").arg(k).arg(r.iterations)));
            const QString off = centroidOffItsMean(X, r);
            QVERIFY2(off.isEmpty(), qPrintable(QStringLiteral("K = %1, %2").arg(k).arg(off)));
            arma::uvec labels;
            arma::mat D;
            QString msg;
            QVERIFY2(KMeans::predictKMeans(r, X, labels, D, msg) == ResultOk, qPrintable(msg));
            QVERIFY(arma::all(labels == r.labels));
        }
        if (distance == Gfun::Mahalanobis) {
            KMeans::KMeansParameters kp;
            kp.clusters = 3;
            kp.distance = Gfun::Mahalanobis;
            kp.center = CDataPretreat::CenterMethod(center);
            KMeans::KMeansResult r;
            QVERIFY2(KMeans::fitKMeans(gasoline.X + 1e6, kp, r) == ResultOk, qPrintable(r.message));
            QVERIFY(r.converged);
        }
    }

    // SVM, KNN, K-means and HCA tell their progress stage by stage: the
    // count only goes forward, ends at the total, and the lines name the
    // stage (the last one the last cross-validation segment where there are
    // segments).
    void progressFollowsTheWork_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("last");
        QTest::newRow("SVC, 5 segments") << 0 << 6 << "Cross-validation segment";
        QTest::newRow("SVR, 4 segments") << 1 << 5 << "Cross-validation segment";
        QTest::newRow("KNN, 5 segments") << 2 << 6 << "Cross-validation segment";
        QTest::newRow("K-means, refined start and over-clustering") << 3 << 2 * 4 + 2 << "Clustering from the merged";
        QTest::newRow("HCA") << 4 << 2 << "Merging clusters";
    }
    void progressFollowsTheWork()
    {
        QFETCH(int, method);
        QFETCH(int, steps);
        QFETCH(QString, last);
        struct Seen
        {
            std::vector<int> counts;
            int total = 0;
            QString line;
        } seen;
        const KVB_OrvaneDLL_CallBackFun record = [](const KVB_OrvaneDLL_CallBackFun_Data* d, void* context) {
            auto* s = static_cast<Seen*>(context);
            s->counts.push_back(d->currentStep);
            s->total = d->totalSteps;
            s->line = QString::fromStdString(d->message);
        };
        const arma::vec cls = fx["tecator_class3"].col(0);
        Result status = ResultError;
        if (method <= 1) {
            SVM::SvmParameters sp;
            sp.svm = SVM::defaultParameter();
            sp.svm.gamma = 0.01;
            sp.progress = record;
            sp.progressContext = &seen;
            sp.threads = 2;
            SVM::SvmResult r;
            if (method == 0) {
                sp.cvIndex = blocks(150, 5);
                status = SVM::fitSvc(tecator.X.rows(0, 149), cls.head(150), sp, r);
            } else {
                sp.svm.svm_type = 3;
                sp.cvIndex = blocks(60, 4);
                status = SVM::fitSvr(gasoline.X, gasoline.Y.col(0), sp, r);
            }
        } else if (method == 2) {
            KNN::KnnParameters kp;
            kp.cvIndex = blocks(150, 5);
            kp.progress = record;
            kp.progressContext = &seen;
            KNN::KnnResult r;
            status = KNN::fitKnn(tecator.X.rows(0, 149), cls.head(150), kp, r);
        } else if (method == 3) {
            KMeans::KMeansParameters kp;
            kp.clusters = 3;
            kp.refinedStart = true;
            kp.runningTimes = 4;
            kp.percentage = 0.2;
            kp.overClustering = 1.5;
            kp.progress = record;
            kp.progressContext = &seen;
            KMeans::KMeansResult r;
            status = KMeans::fitKMeans(tecator.X, kp, r);
        } else {
            HCA::HcaParameters hp;
            hp.progress = record;
            hp.progressContext = &seen;
            HCA::HcaResult r;
            status = HCA::fitHca(tecator.X, hp, r);
        }
        QCOMPARE(status, ResultOk);
        QCOMPARE(seen.total, steps);
        QCOMPARE(int(seen.counts.size()), steps + 1);   // where it starts, then each step
        QCOMPARE(seen.counts.front(), 0);
        QCOMPARE(seen.counts.back(), steps);
        QVERIFY(std::is_sorted(seen.counts.begin(), seen.counts.end()));
        QVERIFY2(seen.line.startsWith(last), qPrintable(seen.line));
    }

    // Merge order and heights as scipy's linkage; Ward's heights squared.
    void hcaMatchesScipy()
    {
        const struct { HCA::HCALinkageMethods m; const char* key; } cases[] = {
            {HCA::SingleLinkage, "hca_single"}, {HCA::CompleteLinkage, "hca_complete"},
            {HCA::AverageLinkage, "hca_average"}, {HCA::MedianLinkage, "hca_median"}, {HCA::WardLinkage, "hca_ward"}};
        for (const auto& c : cases) {
            HCA::HcaParameters hp;
            hp.linkage = c.m;
            HCA::HcaResult r;
            QCOMPARE(HCA::fitHca(gasoline.X, hp, r), ResultOk);
            arma::mat ref = fx[c.key];
            if (c.m == HCA::WardLinkage)
                ref.col(2) = arma::square(ref.col(2));
            QVERIFY2(arma::approx_equal(r.linkage.cols(0, 1), ref.cols(0, 1), "absdiff", 0), c.key);
            QVERIFY2(relDev(r.linkage.col(2), ref.col(2)) < 1e-10, c.key);
            QVERIFY2(arma::approx_equal(r.linkage.col(3), ref.col(3), "absdiff", 0), c.key);
            QCOMPARE(r.nodes[size_t(r.root)].samples.size(), size_t(60));
            QCOMPARE(r.nodes[size_t(r.root)].parent, -1);
        }
    }

    // A sample and its copy are at exactly 0: they merge first, at height
    // 0, and a second copy times 1 + 1e-9 joins them next at its distance
    // from the sample, at any magnitude of the data.
    void hcaCopiesMergeAtZero()
    {
        for (const double f : {1.0, 1e-200, 1e200}) {
            const arma::rowvec x = gasoline.X.row(12);
            const arma::mat X = arma::join_cols(gasoline.X, x, x * (1.0 + 1e-9)) * f;
            const double near = arma::norm(X.row(61) - X.row(12));
            for (const auto linkage : {HCA::SingleLinkage, HCA::AverageLinkage}) {
                HCA::HcaParameters hp;
                hp.linkage = linkage;
                HCA::HcaResult r;
                QCOMPARE(HCA::fitHca(X, hp, r), ResultOk);
                const QString what = QStringLiteral("x %1: (%2, %3) at %4, then (%5, %6) at %7, directly %8")
                                         .arg(f).arg(r.linkage(0, 0)).arg(r.linkage(0, 1)).arg(r.linkage(0, 2))
                                         .arg(r.linkage(1, 0)).arg(r.linkage(1, 1)).arg(r.linkage(1, 2)).arg(near);
                QVERIFY2(arma::approx_equal(r.linkage.row(0), arma::rowvec{12, 60, 0, 2}, "absdiff", 0), qPrintable(what));
                QVERIFY2(r.linkage(1, 0) == 61 && r.linkage(1, 1) == 62 && r.linkage(1, 3) == 3, qPrintable(what));
                QVERIFY2(std::abs(r.linkage(1, 2) - near) <= 1e-12 * near, qPrintable(what));
            }
        }
    }

    // Bad input: a non-zero code with a message, nothing half-built.
    void badInputIsRefused()
    {
        const arma::mat X = tecator.X.rows(0, 19);
        arma::vec two(20);
        for (arma::uword i = 0; i < 20; ++i)
            two[i] = double(i % 2);
        arma::vec oneClass(20, arma::fill::ones);
        arma::vec single = two;
        single[19] = 5;   // class 5 has one sample
        arma::vec nanY = two;
        nanY[3] = arma::datum::nan;
        arma::mat nanX = X;
        nanX(4, 7) = arma::datum::nan;
        LatentModelParameters lp;
        lp.maxComponents = 3;
        struct Case { const char* what; arma::mat X; arma::vec y; };
        const Case cases[] = {{"one class", X, oneClass}, {"class of one sample", X, single},
                              {"NaN in y", X, nanY}, {"NaN in X", nanX, two}};
        for (const Case& c : cases) {
            PLSDA::PlsDaResult a;
            QVERIFY2(PLSDA::fitPlsDa(c.X, c.y, lp, a) != ResultOk && !a.message.isEmpty() && a.pls.factors.T.is_empty(), c.what);
            PLSDA::PlsDaResult b;
            QVERIFY2(PLSDA::fitPls2Da(c.X, c.y, lp, b) != ResultOk && !b.message.isEmpty(), c.what);
            OPLS::OplsDaResult o;
            QVERIFY2(OPLS::fitOplsDa(c.X, c.y, lp, o) != ResultOk && !o.message.isEmpty() && o.opls.yFit.is_empty(), c.what);
            KNN::KnnParameters kp;
            KNN::KnnResult k;
            QVERIFY2(KNN::fitKnn(c.X, c.y, kp, k) != ResultOk && !k.message.isEmpty() && k.trainingData.is_empty(), c.what);
            SVM::SvmParameters sp;
            sp.svm = SVM::defaultParameter();
            SVM::SvmResult s;
            QVERIFY2(SVM::fitSvc(c.X, c.y, sp, s) != ResultOk && !s.message.isEmpty() && !s.model, c.what);
        }
        // K above the samples outside the largest segment (20 - 5 = 15).
        KNN::KnnParameters kp;
        kp.maxK = 16;
        kp.cvIndex = blocks(20, 4);
        KNN::KnnResult k;
        QVERIFY(KNN::fitKnn(X, two, kp, k) != ResultOk && k.message.contains(QStringLiteral("15")));
        kp.maxK = 15;
        QCOMPARE(KNN::fitKnn(X, two, kp, k), ResultOk);
        // Minkowski with P <= 0, for the three distance users.
        kp.distance = Gfun::Minkowski;
        kp.P = 0;
        QVERIFY(KNN::fitKnn(X, two, kp, k) != ResultOk);
        KMeans::KMeansParameters mp;
        mp.distance = Gfun::Minkowski;
        mp.P = -1;
        KMeans::KMeansResult m;
        QVERIFY(KMeans::fitKMeans(X, mp, m) != ResultOk && !m.message.isEmpty() && m.labels.is_empty());
        HCA::HcaParameters hp;
        hp.distance = Gfun::Minkowski;
        hp.P = 0;
        HCA::HcaResult h;
        QVERIFY(HCA::fitHca(X, hp, h) != ResultOk && h.nodes.empty());
        QVERIFY(HCA::fitHca(nanX, HCA::HcaParameters(), h) != ResultOk && !h.message.isEmpty());
        // O-PLS takes one y only.
        OPLS::OplsResult o;
        QVERIFY(OPLS::fitOpls(X, tecator.Y.rows(0, 19), lp, o) != ResultOk && !o.message.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestClassifiers)
#include "test_classifiers.moc"
