// The model kernels against scikit-learn, R pls, numpy and scipy on real NIR
// data (fixtures made by tests/reference/make_model_references.*), their
// identities, the segment vectors, preprocessing, and bad input.
#include <QtTest>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/FactorAlgorithms.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/models/LatentModel.h"
#include "algorithms/models/Mlr.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/models/PCA.h"
#include "algorithms/models/ProductPieces.h"
#include "support/NirSets.h"
#include "support/ReferenceFixture.h"
#include "support/Tolerance.h"

using namespace KVB;
using TestSupport::Fixture;
using TestSupport::loadFixture;
using TestSupport::relDev;

namespace {

// X (columns from firstX on) and the Y columns of one of the NIR csv files.
struct Nir
{
    arma::mat X, Y;
    QStringList flags;   // text of column 2 (yarn's train flag)
};

Nir loadNir(const QString& name, const std::vector<int>& yCols, int firstX)
{
    Nir d;
    const TestSupport::NirSet set = TestSupport::readNirSet(name);
    if (set.isEmpty())
        return d;
    d.X = set.values.cols(arma::uword(firstX - 1), set.values.n_cols - 1);
    d.Y.set_size(set.values.n_rows, yCols.size());
    for (size_t k = 0; k < yCols.size(); ++k)
        d.Y.col(k) = set.values.col(arma::uword(yCols[k] - 1));
    for (const QStringList& p : set.fields)
        d.flags << (p.size() > 2 ? p[2] : QString());
    return d;
}


// Columns turned to the sign of the reference's columns.
arma::mat alignSigns(arma::mat a, const arma::mat& ref)
{
    for (arma::uword k = 0; k < std::min(a.n_cols, ref.n_cols); ++k)
        if (arma::dot(a.col(k), ref.col(k)) < 0)
            a.col(k) *= -1.0;
    return a;
}

arma::mat normalisedColumns(arma::mat a)
{
    for (arma::uword k = 0; k < a.n_cols; ++k)
        a.col(k) /= arma::norm(a.col(k));
    return a;
}

// Deviations seen, printed at the end for the report.
std::map<QString, double> g_worst;
void note(const QString& what, double dev)
{
    double& w = g_worst[what];
    w = std::max(w, dev);
}

#define CHECK_DEV(what, dev, tol)                                                                             \
    do {                                                                                                      \
        const double d_ = (dev);                                                                              \
        note(what, d_);                                                                                       \
        QVERIFY2(d_ <= (tol), qPrintable(QStringLiteral("%1: deviation %2 > %3").arg(what).arg(d_).arg(tol))); \
    } while (0)

// Contiguous segments (makeCVindex code 2), the split of the R references.
arma::Col<unsigned int> blocks(int n, int k)
{
    arma::Col<unsigned int> cv;
    Gfun::makeCVindex(CV_Blocks, k, 1, n, cv);
    return cv;
}

} // namespace

class TestModels : public QObject
{
    Q_OBJECT
private slots:
    void cvIndex_data();
    void cvIndex();
    void cvIndexRandomIsReproducibleAndBalanced();
    void centerScale();
    void pls1MatchesSklearnAndRpls_data();
    void pls1MatchesSklearnAndRpls();
    void plsAlgorithmsAgreeAtManyComponents();
    void pls2MatchesSklearnAndRpls();
    void pcrMatchesRpls_data();
    void pcrMatchesRpls();
    void pcaMatchesSklearnAndIdentities();
    void pcaLeadingComponentsMatchFullDecomposition_data();
    void pcaLeadingComponentsMatchFullDecomposition();
    void ekfPressMatchesLeaveOneVariableOut();
    void t2LimitsMatchScipy();
    void mlrMatchesNumpy();
    void suggestedComponents();
    void kernelCrossValidationMatchesNipals_data();
    void kernelCrossValidationMatchesNipals();
    void statisticsHoldForAnyMagnitude_data();
    void statisticsHoldForAnyMagnitude();
    void smallDataRunsOnOneThread();
    void parallelPartsAgreeWithOneThread();
    void residualSumsAgreeWithTheResiduals();
    void threadsCancelAndProgress();
    void productPiecesAreTheWholeProduct();
    void modelsWithAControlRecordAreTheSame();
    void cancelFromAnotherThread();
    void badInput_data();
    void badInput();
    void mlrBadInput();
    void cleanupTestCase();
};

void TestModels::cvIndex_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("segments");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<uint>>("expected");
    QTest::addColumn<int>("result");
    QTest::newRow("leave-one-out") << 0 << 3 << 1 << 4 << QVector<uint>{0, 1, 2, 3} << int(ResultOk);
    QTest::newRow("blocks 112233") << 2 << 3 << 1 << 6 << QVector<uint>{0, 0, 1, 1, 2, 2} << int(ResultOk);
    QTest::newRow("blocks uneven, larger first") << 2 << 3 << 1 << 7 << QVector<uint>{0, 0, 0, 1, 1, 2, 2} << int(ResultOk);
    QTest::newRow("blocks shifted") << 2 << 3 << 3 << 6 << QVector<uint>{2, 2, 0, 0, 1, 1} << int(ResultOk);
    QTest::newRow("interleaved 123123") << 3 << 3 << 1 << 7 << QVector<uint>{0, 1, 2, 0, 1, 2, 0} << int(ResultOk);
    QTest::newRow("interleaved shifted") << 3 << 3 << 2 << 6 << QVector<uint>{2, 0, 1, 2, 0, 1} << int(ResultOk);
    QTest::newRow("custom defaults to interleaved") << 4 << 2 << 1 << 4 << QVector<uint>{0, 1, 0, 1} << int(ResultOk);
    // The segment dialogs ask before their spin boxes have ranges.
    QTest::newRow("zero segments") << 3 << 0 << 0 << 4 << QVector<uint>{0, 0, 0, 0} << int(ResultError);
    QTest::newRow("type -1") << -1 << 2 << 1 << 4 << QVector<uint>{0, 1, 0, 1} << int(ResultError);
    QTest::newRow("more segments than samples") << 2 << 9 << 1 << 3 << QVector<uint>{0, 1, 2} << int(ResultError);
    QTest::newRow("start beyond the samples") << 3 << 2 << 9 << 3 << QVector<uint>{0, 1, 0} << int(ResultError);
    QTest::newRow("no samples") << 3 << 2 << 1 << 0 << QVector<uint>{} << int(ResultOk);
    QTest::newRow("negative count") << 3 << 2 << 1 << -5 << QVector<uint>{} << int(ResultError);
}

void TestModels::cvIndex()
{
    QFETCH(int, type);
    QFETCH(int, segments);
    QFETCH(int, start);
    QFETCH(int, n);
    QFETCH(QVector<uint>, expected);
    QFETCH(int, result);
    arma::Col<unsigned int> out;
    QCOMPARE(Gfun::makeCVindex(CV_Type(type), segments, start, n, out), result);
    QCOMPARE(QVector<uint>(out.begin(), out.end()), expected);
}

void TestModels::cvIndexRandomIsReproducibleAndBalanced()
{
    arma::Col<unsigned int> a, b, c;
    QCOMPARE(Gfun::makeCVindex(CV_Random, 7, 1, 60, a), ResultOk);
    QCOMPARE(Gfun::makeCVindex(CV_Random, 7, 1, 60, b), ResultOk);
    QVERIFY(arma::all(a == b));
    // Not the systematic pattern, and every segment holds 8 or 9 samples.
    Gfun::makeCVindex(CV_Interleaved, 7, 1, 60, c);
    QVERIFY(arma::any(a != c));
    const arma::uvec counts = arma::hist(arma::conv_to<arma::uvec>::from(a), arma::regspace<arma::uvec>(0, 6));
    QVERIFY(counts.min() >= 8 && counts.max() <= 9);
    // "Sorted" lays the pattern over the samples in order of y.
    arma::Col<unsigned int> pattern, sorted;
    Gfun::makeCVindex(CV_Interleaved, 2, 1, 5, pattern);
    QCOMPARE(Gfun::applyYOrder(pattern, arma::vec{30, 10, 50, 20, 40}, CV_Y_Sorted, sorted), ResultOk);
    QCOMPARE(QVector<uint>(sorted.begin(), sorted.end()), (QVector<uint>{0, 0, 0, 1, 1}));
    QCOMPARE(Gfun::applyYOrder(pattern, arma::vec{1, 2, 3, 4, 5}, CV_Y_Original, sorted), ResultOk);
    QVERIFY(arma::all(sorted == pattern));
    QCOMPARE(Gfun::applyYOrder(pattern, arma::vec{1, 2}, CV_Y_Sorted, sorted), ResultError);
    // The division into segments feeds the driver's check.
    QString msg;
    QCOMPARE(Gfun::checkCVindex(a, 60, 10, true, msg), ResultOk);
    QCOMPARE(Gfun::checkCVindex(a, 60, 51, true, msg), ResultError);
    QVERIFY(msg.contains(QLatin1String("51 components")));
}

void TestModels::centerScale()
{
    // Column 2 is constant: centred to zero and left unscaled.
    const arma::mat X = {{1, 10, 5}, {2, 20, 5}, {4, 30, 5}, {9, 80, 5}};
    struct Case { CDataPretreat::CenterMethod c; CDataPretreat::ScaleMethod s; arma::rowvec centre, spread; };
    const double sd0 = arma::stddev(X.col(0)), sd1 = arma::stddev(X.col(1));
    const std::vector<Case> cases = {
        {CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation, {4, 35, 5}, {sd0, sd1, 1}},
        {CDataPretreat::CenterMedian, CDataPretreat::ScalePareto, {3, 25, 5}, {std::sqrt(sd0), std::sqrt(sd1), 1}},
        // numpy.percentile: column 0 quartiles 1.75 and 5.25, column 1 17.5 and 42.5
        {CDataPretreat::CenterMinimum, CDataPretreat::ScaleIQR, {1, 10, 5}, {3.5, 25, 1}},
        {CDataPretreat::CenterNone, CDataPretreat::ScaleNone, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& k : cases) {
        CDataPretreat::CenterScaler cs;
        QString msg;
        QCOMPARE(cs.fit(X, k.c, k.s, arma::rowvec(), msg), ResultOk);
        QVERIFY(relDev(cs.center(), k.centre) < 1e-15);
        QVERIFY(relDev(cs.spread(), k.spread) < 1e-15);
        const arma::mat Xp = cs.apply(X);
        QVERIFY(relDev(cs.unapply(Xp), X) < 1e-15);
        QVERIFY(arma::all(Xp.col(2) == (k.c == CDataPretreat::CenterNone ? 5.0 : 0.0)));
    }
    // Weights multiply the factor; bad weights and bad data are refused.
    CDataPretreat::CenterScaler cs;
    QString msg;
    QCOMPARE(cs.fit(X, CDataPretreat::CenterMean, CDataPretreat::ScaleNone, arma::rowvec{2, 1, 0}, msg), ResultOk);
    QVERIFY(relDev(cs.factor(), arma::rowvec{2, 1, 0}) == 0.0);
    QCOMPARE(cs.fit(X, CDataPretreat::CenterMean, CDataPretreat::ScaleNone, arma::rowvec{1, -1, 1}, msg), ResultError);
    QCOMPARE(cs.fit(X, CDataPretreat::CenterMean, CDataPretreat::ScaleNone, arma::rowvec{1, 1}, msg), ResultError);
    QCOMPARE(cs.fit(X, CDataPretreat::CenterMethod(7), CDataPretreat::ScaleNone, arma::rowvec(), msg), ResultError);
    QVERIFY(msg.contains(QLatin1String("7")));
    arma::mat bad = X;
    bad(1, 1) = std::nan("");
    QCOMPARE(cs.fit(bad, CDataPretreat::CenterMean, CDataPretreat::ScaleNone, arma::rowvec(), msg), ResultError);

    // Fitted on a list of rows (as a cross-validation part is), straight
    // into the preprocessed rows: the very numbers of fit and apply on a
    // copy of those rows, for every method, with weights, on a set with a
    // constant and a nearly constant column; a row list that holds a bad
    // value is refused.
    arma::mat W = arma::join_rows(arma::regspace(1.0, 12.0) % arma::regspace(1.0, 12.0), arma::vec(12, arma::fill::value(3.0)));
    W = arma::join_rows(W, arma::vec(12, arma::fill::value(1e6)) + 1e-9 * arma::regspace(0.0, 11.0));
    const arma::uvec rows = {0, 2, 3, 5, 6, 7, 10, 11};
    for (auto c : {CDataPretreat::CenterNone, CDataPretreat::CenterMean, CDataPretreat::CenterMedian, CDataPretreat::CenterMinimum})
        for (auto sc : {CDataPretreat::ScaleNone, CDataPretreat::ScaleStandardDeviation, CDataPretreat::ScalePareto,
                        CDataPretreat::ScaleIQR}) {
            CDataPretreat::CenterScaler copy, direct;
            arma::mat viaRows;
            const arma::rowvec weights = {0.5, 1, 2};
            QCOMPARE(copy.fit(W.rows(rows), c, sc, weights, msg), ResultOk);
            QCOMPARE(direct.fitRows(W, rows, c, sc, weights, viaRows, msg), ResultOk);
            QVERIFY(arma::all(copy.center() == direct.center()) && arma::all(copy.spread() == direct.spread())
                    && arma::all(copy.factor() == direct.factor()) && copy.isCentred() == direct.isCentred());
            QVERIFY(arma::all(arma::vectorise(copy.apply(W.rows(rows)) == viaRows)));
        }
    arma::mat viaRows;
    bad = W;
    bad(5, 0) = arma::datum::inf;
    QCOMPARE(cs.fitRows(bad, rows, CDataPretreat::CenterMean, CDataPretreat::ScaleNone, arma::rowvec(), viaRows, msg),
             ResultError);
    QCOMPARE(cs.fitRows(bad, arma::uvec{0, 1, 2}, CDataPretreat::CenterMean, CDataPretreat::ScaleNone, arma::rowvec(),
                        viaRows, msg), ResultOk);
}

void TestModels::pls1MatchesSklearnAndRpls_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::newRow("SIMPLS") << int(PLS1::PLS_SIMPLS);
    QTest::newRow("NIPALS") << int(PLS1::PLS_NIPALS);
    QTest::newRow("kernel") << int(PLS1::PLS_Kernel);
}

void TestModels::pls1MatchesSklearnAndRpls()
{
    QFETCH(int, algorithm);
    const Nir d = loadNir(QStringLiteral("gasoline.csv"), {1}, 2);
    QCOMPARE(d.X.n_rows, arma::uword(60));
    const Fixture sk = loadFixture(QStringLiteral("pls1_gasoline_sklearn.txt"));
    const Fixture rp = loadFixture(QStringLiteral("pls1_gasoline_rpls.txt"));
    QVERIFY(!sk.empty() && !rp.empty());

    LatentModelParameters p;
    p.kind = LatentModelKind::PLS;
    p.algorithm = algorithm;
    p.maxComponents = 10;
    p.cvIndex = blocks(60, 10);
    p.threads = 2;
    LatentModelResult r;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, r), ResultOk);

    CHECK_DEV("PLS1 gasoline coefficients vs sklearn", relDev(r.coefficients, sk.at("coefficients")), 1e-8);
    CHECK_DEV("PLS1 gasoline fitted vs sklearn", relDev(r.yFit, sk.at("fitted")), 1e-8);
    CHECK_DEV("PLS1 gasoline RMSEC vs sklearn", relDev(r.rmsec, sk.at("rmsec")), 1e-8);
    const arma::mat skT = normalisedColumns(sk.at("scores"));
    CHECK_DEV("PLS1 gasoline scores (up to sign) vs sklearn",
              relDev(alignSigns(normalisedColumns(r.factors.T), skT), skT), 1e-8);
    CHECK_DEV("PLS1 gasoline RMSECV vs R pls", relDev(r.rmsecv, rp.at("rmsecv_kernelpls")), 1e-8);
    CHECK_DEV("PLS1 gasoline CV predictions vs R pls", relDev(r.yCV, rp.at("cvpred_kernelpls")), 1e-8);

    // Identities of the calibration statistics.
    for (arma::uword a = 0; a < 10; ++a) {
        QVERIFY(std::abs(arma::mean(r.t2.col(a)) - (a + 1.0) * 59.0 / 60.0) < 1e-9);
        QVERIFY(std::abs(arma::accu(r.leverage.col(a)) - (a + 2.0)) < 1e-9);
    }
    QVERIFY(arma::all(arma::diff(r.xTotalExplained) >= -1e-9));
    QVERIFY(arma::all(arma::diff(r.yTotalExplained) >= -1e-9));
    const arma::mat Xc = d.X.each_row() - arma::mean(d.X, 0);
    QVERIFY(relDev(r.xSampleQ.col(0), arma::sum(arma::square(Xc), 1)) < 1e-12);
    // Diagnostics table: one row per component count; RMSEC and RMSECV
    // columns are the matrices above.
    QCOMPARE(r.diagnostics.size(), size_t(1));
    QCOMPARE(r.diagnostics[0].n_rows, arma::uword(10));
    QVERIFY(relDev(r.diagnostics[0].col(ModelStats::DiagRMSECV), r.rmsecv) == 0.0);
    QVERIFY(r.diagnostics[0](9, ModelStats::DiagR2C) > 0.99 && r.diagnostics[0](9, ModelStats::DiagR2CV) > 0.9);

    // New samples through the stored model give the fitted values back.
    LatentPrediction pr;
    QCOMPARE(Models::predictLatentModel(r, d.X, d.Y, pr), ResultOk);
    QVERIFY(relDev(pr.yPredicted, r.yFit) < 1e-10);
    QVERIFY(relDev(pr.t2, r.t2) < 1e-9);
    QVERIFY(relDev(pr.rmsep, r.rmsec) < 1e-9);
}

void TestModels::plsAlgorithmsAgreeAtManyComponents()
{
    // Tecator fat, 20 autoscaled components: far into the noise, where
    // rounding separates careless implementations.
    const Nir d = loadNir(QStringLiteral("tecator.csv"), {2}, 4);
    LatentModelParameters p;
    p.maxComponents = 20;
    p.scale = CDataPretreat::ScaleStandardDeviation;
    p.cvIndex = blocks(int(d.X.n_rows), 10);
    p.threads = 4;
    LatentModelResult nipals, other;
    p.algorithm = PLS1::PLS_NIPALS;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, nipals), ResultOk);
    for (int algorithm : {int(PLS1::PLS_SIMPLS), int(PLS1::PLS_Kernel)}) {
        p.algorithm = algorithm;
        QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, other), ResultOk);
        const QString tag = algorithm == PLS1::PLS_SIMPLS ? QStringLiteral("SIMPLS") : QStringLiteral("kernel");
        // The kernel works on X'X, whose condition is the square of the
        // data's (as R's kernelpls): twenty components into the noise it
        // keeps 7 digits where the algorithms on the data keep 10.
        const double tol = algorithm == PLS1::PLS_Kernel ? 2e-7 : 1e-8;
        CHECK_DEV("PLS1 tecator 20 comps fitted, " + tag + " vs NIPALS", relDev(other.yFit, nipals.yFit), tol);
        CHECK_DEV("PLS1 tecator 20 comps CV predictions, " + tag + " vs NIPALS", relDev(other.yCV, nipals.yCV), tol);
        CHECK_DEV("PLS1 tecator 20 comps coefficients, " + tag + " vs NIPALS", relDev(other.coefficients, nipals.coefficients), tol);
    }
}

void TestModels::pls2MatchesSklearnAndRpls()
{
    const Nir d = loadNir(QStringLiteral("tecator.csv"), {1, 2, 3}, 4);
    QCOMPARE(d.X.n_rows, arma::uword(215));
    QCOMPARE(d.X.n_cols, arma::uword(100));
    const Fixture sk = loadFixture(QStringLiteral("pls2_tecator_sklearn.txt"));
    const Fixture rp = loadFixture(QStringLiteral("pls2_tecator_rpls.txt"));
    QVERIFY(!sk.empty() && !rp.empty());
    for (int algorithm : {int(PLS1::PLS_NIPALS), int(PLS1::PLS_Kernel), int(PLS1::PLS_SIMPLS)}) {
        LatentModelParameters p;
        p.algorithm = algorithm;
        p.maxComponents = 8;
        p.cvIndex = blocks(215, 10);
        p.threads = 3;
        LatentModelResult r;
        QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, r), ResultOk);
        QCOMPARE(r.coefficients.n_rows, arma::uword(24));
        QCOMPARE(r.yFit.n_cols, arma::uword(24));
        if (algorithm == PLS1::PLS_SIMPLS) {
            // SIMPLS is its own criterion for several responses: R pls simpls.
            // The 8-component coefficients of these spectra are ill-conditioned:
            // plsr's simpls and a line-by-line R transcription of de Jong's
            // algorithm differ by 2e-8 on them, so 1e-8 is below the noise.
            CHECK_DEV("PLS2 tecator SIMPLS coefficients vs R pls", relDev(r.coefficients, rp.at("coefficients_simpls")), 5e-8);
            CHECK_DEV("PLS2 tecator SIMPLS RMSECV vs R pls", relDev(r.rmsecv, rp.at("rmsecv_simpls")), 1e-8);
            continue;
        }
        CHECK_DEV("PLS2 tecator coefficients vs sklearn", relDev(r.coefficients, sk.at("coefficients")), 1e-8);
        CHECK_DEV("PLS2 tecator fitted vs sklearn", relDev(r.yFit, sk.at("fitted")), 1e-8);
        CHECK_DEV("PLS2 tecator RMSEC vs sklearn", relDev(r.rmsec, sk.at("rmsec")), 1e-8);
        CHECK_DEV("PLS2 tecator scores (up to sign) vs sklearn", relDev(alignSigns(r.factors.T, sk.at("scores")), sk.at("scores")), 1e-8);
        CHECK_DEV("PLS2 tecator coefficients vs R pls kernelpls", relDev(r.coefficients, rp.at("coefficients_kernelpls")), 1e-8);
        CHECK_DEV("PLS2 tecator RMSECV vs R pls kernelpls", relDev(r.rmsecv, rp.at("rmsecv_kernelpls")), 1e-8);
        QCOMPARE(r.diagnostics.size(), size_t(3));
        QVERIFY(std::abs(arma::accu(r.leverage.col(7)) - 9.0) < 1e-9);
    }
}

void TestModels::pcrMatchesRpls_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::newRow("SVD") << int(PCR1::PCR_SVD);
    QTest::newRow("NIPALS") << int(PCR1::PCR_NIPALS);
}

void TestModels::pcrMatchesRpls()
{
    QFETCH(int, algorithm);
    const Nir d = loadNir(QStringLiteral("yarn.csv"), {1}, 3);
    QCOMPARE(d.X.n_rows, arma::uword(28));
    arma::uvec train(28), test(28);
    arma::uword nt = 0, nv = 0;
    for (int i = 0; i < 28; ++i)
        (d.flags[i] == QLatin1String("TRUE") ? train[nt++] : test[nv++]) = arma::uword(i);
    train.resize(nt);
    test.resize(nv);
    QCOMPARE(nt, arma::uword(21));
    const Fixture rp = loadFixture(QStringLiteral("pcr_yarn_rpls.txt"));
    QVERIFY(!rp.empty());

    LatentModelParameters p;
    p.kind = LatentModelKind::PCR;
    p.algorithm = algorithm;
    p.maxComponents = 6;
    p.cvIndex = blocks(21, 7);
    p.computeXResiduals = true;
    LatentModelResult r;
    QCOMPARE(Models::fitLatentModel(d.X.rows(train), d.Y.rows(train), p, r), ResultOk);
    const double tol = algorithm == PCR1::PCR_SVD ? 1e-8 : 1e-7;
    CHECK_DEV(QStringLiteral("PCR yarn coefficients vs R pls (%1)").arg(algorithm), relDev(r.coefficients, rp.at("coefficients")), tol);
    CHECK_DEV(QStringLiteral("PCR yarn fitted vs R pls (%1)").arg(algorithm), relDev(r.yFit, rp.at("fitted")), tol);
    CHECK_DEV(QStringLiteral("PCR yarn RMSECV vs R pls (%1)").arg(algorithm), relDev(r.rmsecv, rp.at("rmsecv")), tol);
    CHECK_DEV(QStringLiteral("PCR yarn CV predictions vs R pls (%1)").arg(algorithm), relDev(r.yCV, rp.at("cvpred")), tol);
    LatentPrediction pr;
    QCOMPARE(Models::predictLatentModel(r, d.X.rows(test), arma::mat(), pr), ResultOk);
    CHECK_DEV(QStringLiteral("PCR yarn test predictions vs R pls (%1)").arg(algorithm), relDev(pr.yPredicted, rp.at("test_predicted")), tol);
    // Cross-validated X residuals were asked for: one row per sample.
    QCOMPARE(r.cvXSampleQ.n_rows, arma::uword(21));
    QCOMPARE(r.cvXSampleQ.n_cols, arma::uword(7));
}

void TestModels::pcaMatchesSklearnAndIdentities()
{
    const Nir d = loadNir(QStringLiteral("tecator.csv"), {1, 2, 3}, 4);
    const Fixture sk = loadFixture(QStringLiteral("pca_tecator_sklearn.txt"));
    QVERIFY(!sk.empty());
    const arma::uword n = d.X.n_rows;
    for (int algorithm : {int(PCA::PCA_SVD), int(PCA::PCA_NIPALS)}) {
        LatentModelParameters p;
        p.kind = LatentModelKind::PCA;
        p.algorithm = algorithm;
        p.maxComponents = 10;
        p.cvIndex = blocks(int(n), 5);
        LatentModelResult r;
        QCOMPARE(Models::fitLatentModel(d.X, arma::mat(), p, r), ResultOk);
        // Minor components of these spectra have close eigenvalues, where
        // NIPALS alone creeps and stops a few 1e-8 short; it must still land
        // on the same components.
        const double tol = 1e-8;
        const QString tag = algorithm == PCA::PCA_SVD ? QStringLiteral("SVD") : QStringLiteral("NIPALS");
        CHECK_DEV("PCA tecator eigenvalues vs sklearn " + tag, relDev(r.eigenvalues, sk.at("eigenvalues")), tol);
        CHECK_DEV("PCA tecator scores (up to sign) vs sklearn " + tag, relDev(alignSigns(r.factors.T, sk.at("scores")), sk.at("scores")), tol);
        CHECK_DEV("PCA tecator loadings (up to sign) vs sklearn " + tag, relDev(alignSigns(r.factors.P, sk.at("loadings")), sk.at("loadings")), tol);
        CHECK_DEV("PCA tecator explained % vs sklearn " + tag,
                  relDev(r.xTotalExplained.subvec(1, 10), 100.0 * arma::cumsum(sk.at("explained_ratio"))), tol);
        for (arma::uword a = 0; a < 10; ++a) {
            QVERIFY(std::abs(arma::mean(r.t2.col(a)) - (a + 1.0) * (n - 1.0) / n) < 1e-9);
            QVERIFY(std::abs(arma::accu(r.leverage.col(a)) - (a + 2.0)) < 1e-9);
        }
        const arma::mat Xc = d.X.each_row() - arma::mean(d.X, 0);
        QVERIFY(relDev(r.xSampleQ.col(0), arma::sum(arma::square(Xc), 1)) < 1e-12);
        QVERIFY(arma::all(arma::diff(r.xTotalExplained) >= 0.0));
        QCOMPARE(r.t2Limits.n_rows, arma::uword(6));
        QCOMPARE(r.t2Ellipse.n_cols, arma::uword(10));
        QCOMPARE(r.pressX.n_elem, arma::uword(11));
        QVERIFY(r.suggestedComponents == -1 || (r.suggestedComponents >= 1 && r.suggestedComponents < 10));
    }
    // The record of KVB::PCA::pca holds the same scores.
    PCA::PCA_Model_NoCV rec;
    QCOMPARE(PCA::pca(d.X, arma::rowvec(d.X.n_cols, arma::fill::ones), PCA::PCA_SVD, 3, rec,
                      CDataPretreat::CenterMean, CDataPretreat::ScaleNone, true), ResultOk);
    QVERIFY(relDev(alignSigns(rec.scores, sk.at("scores").cols(0, 2)), sk.at("scores").cols(0, 2)) < 1e-8);
    QCOMPARE(rec.qResiduals.n_cols, arma::uword(4));
}

void TestModels::pcaLeadingComponentsMatchFullDecomposition_data()
{
    // Matrices whose largest components come from the cross-product of the
    // smaller side, refined on the data, level by level where the spectrum
    // falls steeply: each against the full decomposition of the same matrix.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("spectrum");
    QTest::addColumn<int>("components");
    QTest::addColumn<double>("tol");
    QTest::newRow("tall, four decades (three levels)") << 240 << 100 << "steep" << 10 << 1e-10;
    QTest::newRow("wide") << 90 << 420 << "decay" << 8 << 1e-10;
    QTest::newRow("over 300 variables (Krylov)") << 400 << 310 << "bands" << 10 << 1e-10;
    // Noise: singular values a few tenths of a percent apart, where no
    // decomposition pins the vectors much better than this.
    QTest::newRow("noise") << 240 << 100 << "noise" << 6 << 1e-7;
    QTest::newRow("rank 4 of 6 asked") << 120 << 60 << "rank4" << 6 << 0.0;
}

void TestModels::pcaLeadingComponentsMatchFullDecomposition()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QString, spectrum);
    QFETCH(int, components);
    QFETCH(double, tol);
    arma::arma_rng::set_seed(17);
    const arma::uword n = arma::uword(rows), p = arma::uword(cols), r = std::min(n, p);
    arma::mat U, V, R;
    arma::qr_econ(U, R, arma::mat(arma::randn(n, r)));
    arma::qr_econ(V, R, arma::mat(arma::randn(p, r)));
    arma::vec s(r);
    for (arma::uword k = 0; k < r; ++k) {
        if (spectrum == QLatin1String("steep"))
            s[k] = std::pow(10.0, -0.5 * double(k));
        else if (spectrum == QLatin1String("decay"))
            s[k] = std::pow(0.7, double(k));
        else if (spectrum == QLatin1String("bands"))
            s[k] = k < 6 ? 50.0 - 3.0 * double(k) : 0.01 / (1.0 + 0.01 * double(k));
        else if (spectrum == QLatin1String("rank4"))
            s[k] = k < 4 ? 4.0 - double(k) : 0.0;
        else
            s[k] = 1.0;
    }
    arma::mat X = U * arma::diagmat(s) * V.t();
    if (spectrum == QLatin1String("noise"))
        X = arma::randn(n, p);
    arma::mat Uf, Vf;
    arma::vec sf;
    QVERIFY(arma::svd_econ(Uf, sf, Vf, X, "both", "dc"));
    const arma::uword A = arma::uword(components);
    for (int algorithm : {int(PCA::PCA_SVD), int(PCA::PCA_NIPALS)}) {
        const QString tag = QStringLiteral("%1, %2").arg(QTest::currentDataTag()).arg(algorithm == PCA::PCA_SVD ? "SVD" : "NIPALS");
        LatentFactors f;
        QString msg;
        const Result code = Factors::fitPca(X, components, PCA::PCA_Algorithm(algorithm), f, msg);
        if (spectrum == QLatin1String("rank4")) {
            QCOMPARE(code, ResultError);
            QVERIFY2(msg.contains(QLatin1String("Only 4 of the 6 components")), qPrintable(msg));
            continue;
        }
        QVERIFY2(code == ResultOk, qPrintable(msg));
        CHECK_DEV("PCA leading components, singular values (each relative), " + tag,
                  arma::abs(arma::sqrt(f.tt) / sf.head(A) - 1.0).max(), 1e-10);
        CHECK_DEV("PCA leading components, loadings, " + tag,
                  relDev(alignSigns(f.P, Vf.head_cols(A)), Vf.head_cols(A)), tol);
        // Scores and loadings of one fit: T = X P. The truncated decomposition
        // keeps a triplet once its residual is below 1e-13 of its singular
        // value, on each level of deflation; the order in which BLAS sums
        // (its thread count, the alignment of the buffers) moves what is left
        // by up to about 1e-12 of the largest score (seen from 2e-13 to 1.1e-12
        // over one to eight BLAS threads). A wrong pairing is off by far more.
        CHECK_DEV("PCA leading components, T = X P, " + tag, relDev(f.T, X * f.P), 1e-11);
    }
}

void TestModels::ekfPressMatchesLeaveOneVariableOut()
{
    // The closed form e_ij / (1 - h_j) against the definition: predict each
    // element of a held-out row by least squares on the loadings of the
    // other variables.
    const Nir d = loadNir(QStringLiteral("yarn.csv"), {1}, 3);
    const arma::mat X30 = d.X.cols(0, 29);
    const arma::mat Xc = X30.each_row() - arma::mean(X30, 0);
    const arma::mat cal = Xc.rows(0, 20), held = Xc.rows(21, 27);
    LatentFactors f;
    QString msg;
    QCOMPARE(Factors::fitPca(cal, 4, PCA::PCA_SVD, f, msg), ResultOk);
    const arma::vec press = ModelStats::ekfPress(held, held * f.P, f.P);
    for (arma::uword a = 0; a <= 4; ++a) {
        double brute = 0;
        for (arma::uword i = 0; i < held.n_rows; ++i)
            for (arma::uword j = 0; j < held.n_cols; ++j) {
                double pred = 0;
                if (a > 0) {
                    arma::mat P = f.P.cols(0, a - 1);
                    arma::rowvec x = held.row(i);
                    P.shed_row(j);
                    x.shed_col(j);
                    const arma::vec tHat = arma::solve(P, x.t());
                    pred = arma::dot(f.P(j, arma::span(0, a - 1)), tHat);
                }
                brute += std::pow(held(i, j) - pred, 2);
            }
        QVERIFY2(std::abs(press[a] / brute - 1.0) < 1e-10, qPrintable(QStringLiteral("a=%1: %2 vs %3").arg(a).arg(press[a]).arg(brute)));
    }
}

void TestModels::t2LimitsMatchScipy()
{
    const Fixture ref = loadFixture(QStringLiteral("t2_limits_scipy.txt"));
    const arma::mat& table = ref.at("limits");
    QVERIFY(table.n_rows > 100);
    double worstF = 0, worstB = 0;
    for (arma::uword i = 0; i < table.n_rows; ++i) {
        const int a = int(table(i, 0)), n = int(table(i, 1));
        const double alpha = table(i, 2);
        worstF = std::max(worstF, std::abs(ModelStats::t2Limit(a, n, alpha, true) / table(i, 3) - 1.0));
        worstB = std::max(worstB, std::abs(ModelStats::t2Limit(a, n, alpha, false) / table(i, 4) - 1.0));
    }
    CHECK_DEV("T2 limit F form vs scipy f.ppf", worstF, 1e-10);
    CHECK_DEV("T2 limit beta form vs scipy beta.ppf", worstB, 1e-10);
    QVERIFY(std::isnan(ModelStats::t2Limit(5, 5, 0.05, true)));
    QVERIFY(std::isnan(ModelStats::t2Limit(4, 5, 0.05, false)));
}

void TestModels::mlrMatchesNumpy()
{
    const Nir d = loadNir(QStringLiteral("gasoline.csv"), {1}, 2);
    const Fixture ref = loadFixture(QStringLiteral("mlr_gasoline_numpy.txt"));
    QVERIFY(!ref.empty());
    const arma::mat X = d.X.cols(arma::regspace<arma::uvec>(0, 40, 400));
    for (bool intercept : {true, false}) {
        const QString tag = intercept ? QStringLiteral("with") : QStringLiteral("without");
        MlrParameters p;
        p.withIntercept = intercept;
        p.cvIndex = blocks(60, 10);
        MlrResult r;
        QCOMPARE(MLR::fitMlr(X, d.Y, p, r), ResultOk);
        QCOMPARE(r.rank, 11);
        CHECK_DEV("MLR gasoline coefficients vs numpy " + tag, relDev(r.coefficients, ref.at("coefficients_" + tag)), 1e-8);
        CHECK_DEV("MLR gasoline fitted vs numpy " + tag, relDev(r.yFit, ref.at("fitted_" + tag)), 1e-8);
        CHECK_DEV("MLR gasoline CV predictions vs numpy " + tag, relDev(r.yCV, ref.at("cvpred_" + tag)), 1e-8);
        QVERIFY(std::abs(arma::accu(r.leverage) - (11.0 + intercept)) < 1e-9);
        arma::mat yp;
        QString msg;
        QCOMPARE(MLR::predictMlr(r, X, yp, msg), ResultOk);
        QVERIFY(relDev(yp, r.yFit) < 1e-12);
        QCOMPARE(MLR::predictMlr(r, d.X, yp, msg), ResultDataMismatch);
    }
}

void TestModels::suggestedComponents()
{
    QCOMPARE(ModelStats::firstLocalMinimum(arma::vec{5, 3, 2, 2.5, 1}), 2);
    QCOMPARE(ModelStats::firstLocalMinimum(arma::vec{5, 6, 4, 4.5}), 2);
    QCOMPARE(ModelStats::firstLocalMinimum(arma::vec{5, 4, 3, 2}), -1);      // still falling at the end
    QCOMPARE(ModelStats::firstLocalMinimum(arma::vec{5, 4}), -1);
    QCOMPARE(ModelStats::firstLocalMinimum(arma::vec{5, 4, 4, 4.5}), 2);    // a flat bottom: its last point
    // Gasoline with R's cross-validated errors: the suggestion is the first
    // local minimum of RMSECV over 1..10 components.
    const Nir d = loadNir(QStringLiteral("gasoline.csv"), {1}, 2);
    LatentModelParameters p;
    p.maxComponents = 10;
    p.cvIndex = blocks(60, 10);
    LatentModelResult r;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, r), ResultOk);
    const arma::vec rmsecv = loadFixture(QStringLiteral("pls1_gasoline_rpls.txt")).at("rmsecv_kernelpls");
    const double ss0 = arma::accu(r.cvYVariableResidualVar.row(0)) * 60.0;
    const int expected = ModelStats::firstLocalMinimum(arma::join_cols(arma::vec{std::sqrt(ss0 / 60.0)}, rmsecv));
    QCOMPARE(r.suggestedComponents, expected);
    QVERIFY(r.suggestedComponents >= 1);
    // A criterion that falls to the last count suggests its lowest point;
    // one that never falls below no components suggests nothing.
    QCOMPARE(ModelStats::suggestedComponentCount(arma::vec{5, 3, 2, 2.5, 1}), 2);
    QCOMPARE(ModelStats::suggestedComponentCount(arma::vec{5, 4, 3, 2}), 3);
    QCOMPARE(ModelStats::suggestedComponentCount(arma::vec{5, 6, 7}), -1);
    // PLS2 on tecator (water, fat, protein) with the default systematic
    // segments (123123...): the errors fall up to 10 components, and the
    // model still suggests a count.
    {
        const Nir t = loadNir(QStringLiteral("tecator.csv"), {1, 2, 3}, 4);
        QCOMPARE(int(t.Y.n_cols), 3);
        LatentModelParameters q;
        q.maxComponents = 10;
        q.cvIndex.set_size(t.X.n_rows);
        for (arma::uword i = 0; i < t.X.n_rows; ++i)
            q.cvIndex[i] = unsigned(i % 10);
        LatentModelResult pls2;
        QCOMPARE(Models::fitLatentModel(t.X, t.Y, q, pls2), ResultOk);
        QCOMPARE(pls2.suggestedComponents, 10);
    }
    // No cross-validation, no suggestion.
    p.cvIndex.reset();
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, r), ResultOk);
    QCOMPARE(r.suggestedComponents, -1);
    QVERIFY(r.yCV.is_empty());
}

void TestModels::kernelCrossValidationMatchesNipals_data()
{
    // Tecator (215 x 100, three responses): the kernel's parts take their
    // cross-products from the whole set's, with the centring and scaling of
    // each part applied as corrections; interleaved parts, so the held-out
    // rows are scattered. Wide gasoline (60 x 401) takes the wide kernel.
    // Tecator tiled to 860 x 800 has too many variables for every part's
    // cross-products to be kept: each part computes its own.
    QTest::addColumn<int>("center");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("weights");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<bool>("tiled");
    QTest::newRow("mean, none") << int(CDataPretreat::CenterMean) << int(CDataPretreat::ScaleNone) << false << false << false;
    QTest::newRow("mean, sd") << int(CDataPretreat::CenterMean) << int(CDataPretreat::ScaleStandardDeviation) << false << false << false;
    QTest::newRow("mean, pareto, weights") << int(CDataPretreat::CenterMean) << int(CDataPretreat::ScalePareto) << true << false << false;
    QTest::newRow("no centring, none") << int(CDataPretreat::CenterNone) << int(CDataPretreat::ScaleNone) << false << false << false;
    QTest::newRow("no centring, sd") << int(CDataPretreat::CenterNone) << int(CDataPretreat::ScaleStandardDeviation) << false << false << false;
    QTest::newRow("median, sd (row path)") << int(CDataPretreat::CenterMedian) << int(CDataPretreat::ScaleStandardDeviation) << false << false << false;
    QTest::newRow("wide, mean, sd") << int(CDataPretreat::CenterMean) << int(CDataPretreat::ScaleStandardDeviation) << false << true << false;
    QTest::newRow("tiled, mean, sd") << int(CDataPretreat::CenterMean) << int(CDataPretreat::ScaleStandardDeviation) << false << false << true;
}

void TestModels::kernelCrossValidationMatchesNipals()
{
    QFETCH(int, center);
    QFETCH(int, scale);
    QFETCH(bool, weights);
    QFETCH(bool, wide);
    QFETCH(bool, tiled);
    Nir d = wide ? loadNir(QStringLiteral("gasoline.csv"), {1}, 2) : loadNir(QStringLiteral("tecator.csv"), {1, 2, 3}, 4);
    if (tiled) {
        // Four copies of the rows and eight of the columns, each copy of a
        // column scaled differently.
        arma::mat X = arma::repmat(d.X, 4, 8);
        for (arma::uword j = 0; j < X.n_cols; ++j)
            X.col(j) *= 1.0 + 0.1 * double(j / d.X.n_cols) + 0.01 * double(j % 7);
        d.X = X;
        d.Y = arma::repmat(d.Y, 4, 1);
    }
    LatentModelParameters p;
    p.maxComponents = 8;
    p.center = CDataPretreat::CenterMethod(center);
    p.scale = CDataPretreat::ScaleMethod(scale);
    if (weights)
        p.xWeights = arma::linspace<arma::rowvec>(0.5, 2.0, d.X.n_cols);
    Gfun::makeCVindex(CV_Interleaved, 7, 1, int(d.X.n_rows), p.cvIndex);
    p.computeXResiduals = true;
    p.threads = 3;
    LatentModelResult nipals, kernel;
    p.algorithm = PLS1::PLS_NIPALS;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, nipals), ResultOk);
    p.algorithm = PLS1::PLS_Kernel;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, kernel), ResultOk);
    const QString tag = QStringLiteral(" kernel vs NIPALS (%1)").arg(QTest::currentDataTag());
    CHECK_DEV("CV predictions" + tag, relDev(kernel.yCV, nipals.yCV), 1e-10);
    CHECK_DEV("RMSECV" + tag, relDev(kernel.rmsecv, nipals.rmsecv), 1e-10);
    CHECK_DEV("CV studentized residuals" + tag, relDev(kernel.yCVStudentized, nipals.yCVStudentized), 1e-9);
    CHECK_DEV("CV leverage" + tag, relDev(kernel.cvLeverage, nipals.cvLeverage), 1e-10);
    CHECK_DEV("CV T2" + tag, relDev(kernel.cvT2, nipals.cvT2), 1e-10);
    CHECK_DEV("CV X residuals" + tag, relDev(kernel.cvXSampleQ, nipals.cvXSampleQ), 1e-10);
    // Without centring the cross-product also carries the column means,
    // which adds to its condition: the coefficients agree to a few 1e-10.
    const double coefTol = center == CDataPretreat::CenterNone ? 1e-9 : 1e-10;
    CHECK_DEV("coefficients" + tag, relDev(kernel.coefficients, nipals.coefficients), coefTol);
    CHECK_DEV("fitted" + tag, relDev(kernel.yFit, nipals.yFit), 1e-10);
}

void TestModels::statisticsHoldForAnyMagnitude_data()
{
    QTest::addColumn<int>("algorithm");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("factor");
    for (const double k : {1e200, 1e-200}) {
        const QByteArray f = k > 1 ? "1e200" : "1e-200";
        QTest::newRow(QByteArray("NIPALS, centred, " + f).constData()) << int(PLS1::PLS_NIPALS) << int(CDataPretreat::ScaleNone) << k;
        QTest::newRow(QByteArray("kernel, centred, " + f).constData()) << int(PLS1::PLS_Kernel) << int(CDataPretreat::ScaleNone) << k;
        QTest::newRow(QByteArray("SIMPLS, autoscaled, " + f).constData()) << int(PLS1::PLS_SIMPLS) << int(CDataPretreat::ScaleStandardDeviation) << k;
        QTest::newRow(QByteArray("kernel, autoscaled, " + f).constData()) << int(PLS1::PLS_Kernel) << int(CDataPretreat::ScaleStandardDeviation) << k;
    }
}

void TestModels::statisticsHoldForAnyMagnitude()
{
    // The same data times 1e200 or 1e-200 (squares far outside the range of
    // a double): every ratio equal, every statistic in the data's units
    // scaled by the factor, nothing infinite, NaN or vanished.
    QFETCH(int, algorithm);
    QFETCH(int, scale);
    QFETCH(double, factor);
    const Nir d = loadNir(QStringLiteral("tecator.csv"), {1, 2}, 4);
    LatentModelParameters p;
    p.algorithm = algorithm;
    p.maxComponents = 6;
    p.scale = CDataPretreat::ScaleMethod(scale);
    p.cvIndex = blocks(int(d.X.n_rows), 5);
    p.computeXResiduals = true;
    LatentModelResult ref, big;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, ref), ResultOk);
    QCOMPARE(Models::fitLatentModel(d.X * factor, d.Y * factor, p, big), ResultOk);
    // Preprocessed X and Y carry the factor unless autoscaled.
    const double kp = scale == CDataPretreat::ScaleNone ? factor : 1.0;
    struct Case { const char* name; arma::mat got, want; double k; };
    std::vector<Case> cases = {
        {"R2Y", big.r2y, ref.r2y, 1.0}, {"Q2Y", big.q2y, ref.q2y, 1.0}, {"R2X", big.r2x, ref.r2x, 1.0},
        {"X explained", big.xTotalExplained, ref.xTotalExplained, 1.0},
        {"X sample explained", big.xSampleExplained, ref.xSampleExplained, 1.0},
        {"X variable explained", big.xVariableExplained, ref.xVariableExplained, 1.0},
        {"Y explained", big.yTotalExplained, ref.yTotalExplained, 1.0},
        {"CV Y explained", big.cvYTotalExplained, ref.cvYTotalExplained, 1.0},
        {"CV X explained", big.cvXTotalExplained, ref.cvXTotalExplained, 1.0},
        {"T2", big.t2, ref.t2, 1.0}, {"leverage", big.leverage, ref.leverage, 1.0},
        {"CV T2", big.cvT2, ref.cvT2, 1.0}, {"CV leverage", big.cvLeverage, ref.cvLeverage, 1.0},
        {"studentized", big.yStudentized, ref.yStudentized, 1.0},
        {"CV studentized", big.yCVStudentized, ref.yCVStudentized, 1.0},
        {"VIP", big.vip, ref.vip, 1.0}, {"selectivity ratio", big.selectivityRatio, ref.selectivityRatio, 1.0},
        {"RMSEC", big.rmsec, ref.rmsec, factor}, {"RMSECV", big.rmsecv, ref.rmsecv, factor},
        {"fitted", big.yFit, ref.yFit, factor}, {"CV predictions", big.yCV, ref.yCV, factor},
        {"DModX", big.xDModX, ref.xDModX, kp}, {"CV DModX", big.cvXDModX, ref.cvXDModX, kp},
        {"DModY", big.yDModY, ref.yDModY, kp}, {"CV DModY", big.cvYDModY, ref.cvYDModY, kp},
        {"T2 ellipse", big.t2Ellipse, ref.t2Ellipse, kp}, {"scores", big.factors.T, ref.factors.T, kp},
    };
    for (size_t j = 0; j < ref.diagnostics.size(); ++j)
        for (int c = 0; c < ModelStats::kDiagnosticCount; ++c) {
            if (c == ModelStats::DiagBiasC)   // zero up to rounding for a centred least-squares fit
                continue;
            const bool units = c != ModelStats::DiagR2C && c != ModelStats::DiagR2CV && c != ModelStats::DiagSlopeC
                               && c != ModelStats::DiagSlopeCV;
            cases.push_back({ModelStats::kDiagnosticNames[c], big.diagnostics[j].col(c), ref.diagnostics[j].col(c),
                             units ? factor : 1.0});
        }
    for (const Case& c : cases) {
        const QString what = QStringLiteral("%1 of data x %2").arg(QLatin1String(c.name)).arg(factor);
        QVERIFY2(!c.want.is_empty() && c.got.n_elem == c.want.n_elem, qPrintable(what));
        QVERIFY2(c.got.is_finite(), qPrintable(what + QStringLiteral(": not finite")));
        QVERIFY2(arma::all(arma::vectorise((c.got != 0.0) || (c.want == 0.0))), qPrintable(what + QStringLiteral(": vanished")));
        const double dev = relDev(arma::mat(c.got / c.k), c.want);
        QVERIFY2(dev <= 1e-10, qPrintable(QStringLiteral("%1: deviation %2").arg(what).arg(dev)));
    }
}

namespace {
struct ThreadLog
{
    std::mutex mutex;
    std::set<std::thread::id> ids;
};
void logThread(const KVB_OrvaneDLL_CallBackFun_Data*, void* context)
{
    auto* log = static_cast<ThreadLog*>(context);
    std::lock_guard<std::mutex> lock(log->mutex);
    log->ids.insert(std::this_thread::get_id());
}
} // namespace

void TestModels::smallDataRunsOnOneThread()
{
    // Gasoline (60 x 401, 10 components, 10 parts) is too little work to
    // share: every part runs on the calling thread, whatever the setting.
    const Nir d = loadNir(QStringLiteral("gasoline.csv"), {1}, 2);
    LatentModelParameters p;
    p.cvIndex = blocks(60, 10);
    p.threads = 8;
    ThreadLog log;
    p.progress = logThread;
    p.progressContext = &log;
    LatentModelResult r;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, r), ResultOk);
    QCOMPARE(log.ids.size(), size_t(1));
    QVERIFY(*log.ids.begin() == std::this_thread::get_id());
}

void TestModels::parallelPartsAgreeWithOneThread()
{
    // Enough work (1000 x 600, 8 components, 10 parts) for the parts to
    // share threads: the row path (NIPALS) and the cross-product path
    // (kernel) give the same as on one thread.
    arma::arma_rng::set_seed(7);
    const arma::mat L(1000, 12, arma::fill::randn);
    const arma::mat X = L * arma::mat(12, 600, arma::fill::randn) + 0.1 * arma::mat(1000, 600, arma::fill::randn);
    const arma::mat Y = L.cols(0, 1) + 0.1 * arma::mat(1000, 2, arma::fill::randn);
    for (int algorithm : {int(PLS1::PLS_NIPALS), int(PLS1::PLS_Kernel)}) {
        LatentModelParameters p;
        p.algorithm = algorithm;
        p.maxComponents = 8;
        p.scale = CDataPretreat::ScaleStandardDeviation;
        p.cvIndex = blocks(1000, 10);
        LatentModelResult one, many;
        p.threads = 1;
        QCOMPARE(Models::fitLatentModel(X, Y, p, one), ResultOk);
        p.threads = 4;
        QCOMPARE(Models::fitLatentModel(X, Y, p, many), ResultOk);
        QVERIFY(relDev(many.yCV, one.yCV) < 1e-12);
        QVERIFY(relDev(many.yCVStudentized, one.yCVStudentized) < 1e-12);
        QVERIFY(relDev(many.cvLeverage, one.cvLeverage) < 1e-12);
        QVERIFY(relDev(many.coefficients, one.coefficients) < 1e-12);
    }
    // A PCA past the data's 12 directions into the noise (NIPALS from the
    // truncated decomposition, level by level): the whole set's model,
    // fitted beside the parts on several threads, and the parts as on one.
    LatentModelParameters p;
    p.kind = LatentModelKind::PCA;
    p.algorithm = PCA::PCA_NIPALS;
    p.maxComponents = 14;
    p.cvIndex = blocks(1000, 10);
    LatentModelResult one, many;
    p.threads = 1;
    QCOMPARE(Models::fitLatentModel(X, arma::mat(), p, one), ResultOk);
    p.threads = 4;
    QCOMPARE(Models::fitLatentModel(X, arma::mat(), p, many), ResultOk);
    QVERIFY(relDev(many.factors.T, one.factors.T) < 1e-12);
    QVERIFY(relDev(many.t2, one.t2) < 1e-12);
    QVERIFY(relDev(many.xSampleQ, one.xSampleQ) < 1e-12);
    QVERIFY(relDev(many.cvScores, one.cvScores) < 1e-12);
    QVERIFY(relDev(many.pressX, one.pressX) < 1e-12);
    QCOMPARE(many.suggestedComponents, one.suggestedComponents);
}

void TestModels::residualSumsAgreeWithTheResiduals()
{
    // The residual sums of squares of 2,500 rows (three blocks of the
    // one-pass sums) against the residual matrices written out, on one
    // thread and on three (the same sums), and their first column and row
    // against the plain sums of squares they replaced.
    arma::arma_rng::set_seed(11);
    const arma::mat L(2500, 6, arma::fill::randn);
    arma::mat X = L * arma::mat(6, 60, arma::fill::randn) + 0.01 * arma::mat(2500, 60, arma::fill::randn);
    X.each_row() -= arma::mean(X, 0);
    LatentFactors f;
    QString msg;
    QCOMPARE(Factors::fitPca(X, 8, PCA::PCA_SVD, f, msg), ResultOk);
    arma::mat sampleSS, varSS, sample3, var3;
    ModelStats::xResidualSS(X, f.T, f.P, sampleSS, varSS, 1.0, 1.0, 1);
    ModelStats::xResidualSS(X, f.T, f.P, sample3, var3, 1.0, 1.0, 3);
    QVERIFY(arma::approx_equal(sampleSS, sample3, "absdiff", 0.0) && arma::approx_equal(varSS, var3, "absdiff", 0.0));
    QVERIFY(relDev(sampleSS.col(0), arma::vec(arma::sum(arma::square(X), 1))) < 1e-14);
    QVERIFY(relDev(varSS.row(0), arma::rowvec(arma::sum(arma::square(X), 0))) < 1e-14);
    arma::mat E = X;
    for (arma::uword a = 0; a <= 8; ++a) {
        if (a > 0)
            E -= f.T.col(a - 1) * f.P.col(a - 1).t();
        // Within 1e-12 of each row's and column's total.
        QVERIFY(arma::all(arma::abs(sampleSS.col(a) - arma::sum(arma::square(E), 1)) <= 1e-12 * sampleSS.col(0)));
        QVERIFY(arma::all(arma::abs(varSS.row(a) - arma::sum(arma::square(E), 0)) <= 1e-12 * varSS.row(0)));
    }
}

namespace {
void countProgress(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context)
{
    auto* seen = static_cast<std::atomic<int>*>(context);
    ++*seen;
    if (data->currentStep > data->totalSteps)
        *seen = -1000;
}
void cancelOnFirst(const KVB_OrvaneDLL_CallBackFun_Data*, void* context)
{
    static_cast<const KVB_OrvaneDLL_Control_Data*>(context)->setCancel(true);
}
} // namespace

void TestModels::threadsCancelAndProgress()
{
    const Nir d = loadNir(QStringLiteral("tecator.csv"), {1, 2, 3}, 4);
    LatentModelParameters p;
    p.maxComponents = 6;
    p.scale = CDataPretreat::ScaleStandardDeviation;
    Gfun::makeCVindex(CV_Random, 9, 1, int(d.X.n_rows), p.cvIndex);
    p.computeXResiduals = true;
    std::atomic<int> seen{0};
    p.progress = countProgress;
    p.progressContext = &seen;
    LatentModelResult one, many;
    p.threads = 1;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, one), ResultOk);
    QCOMPARE(seen.load(), 11);   // the start, the whole set and 9 segments
    p.threads = 4;
    QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, many), ResultOk);
    QVERIFY(relDev(many.yCV, one.yCV) < 1e-12);
    QVERIFY(relDev(many.cvXSampleQ, one.cvXSampleQ) < 1e-12);
    QCOMPARE(many.suggestedComponents, one.suggestedComponents);

    // Cancel seen before the first segment: ResultCancelled, nothing kept.
    KVB_OrvaneDLL_Control_Data control;
    p.control = &control;
    p.progress = cancelOnFirst;
    p.progressContext = &control;
    for (int algorithm : {int(PLS1::PLS_SIMPLS), int(PLS1::PLS_NIPALS), int(PLS1::PLS_Kernel)}) {
        control.setCancel(false);
        p.algorithm = algorithm;
        LatentModelResult cancelled;
        QCOMPARE(Models::fitLatentModel(d.X, d.Y, p, cancelled), ResultCancelled);
        QCOMPARE(cancelled.status, ResultCancelled);
        QVERIFY(cancelled.factors.T.is_empty());
    }

    // Every factor algorithm looks at the flag before each component: a
    // cancel set before the call makes no component and says why.
    const KVB_OrvaneDLL_Control_Data stop(false, true);
    const arma::mat Xp = d.X.each_row() - arma::mean(d.X, 0), Yp = d.Y.each_row() - arma::mean(d.Y, 0);
    const arma::mat wide = Xp.rows(0, 39);
    const struct { const char* what; std::function<Result(LatentFactors&, QString&)> fit; } fits[] = {
        {"SIMPLS", [&](LatentFactors& f, QString& m) { return Factors::fitPls(Xp, Yp, 3, PLS1::PLS_SIMPLS, f, m, &stop); }},
        {"NIPALS", [&](LatentFactors& f, QString& m) { return Factors::fitPls(Xp, Yp, 3, PLS1::PLS_NIPALS, f, m, &stop); }},
        {"kernel", [&](LatentFactors& f, QString& m) { return Factors::fitPls(Xp, Yp, 3, PLS1::PLS_Kernel, f, m, &stop); }},
        {"wide kernel", [&](LatentFactors& f, QString& m) {
             return Factors::fitPls(wide, Yp.rows(0, 39), 3, PLS1::PLS_Kernel, f, m, &stop); }},
        {"cross-products", [&](LatentFactors& f, QString& m) {
             return Factors::fitPlsKernel(Xp.t() * Xp, Xp.t() * Yp, arma::mat(), arma::mat(), 3, f, m, &stop); }},
        {"PCA SVD", [&](LatentFactors& f, QString& m) { return Factors::fitPca(Xp, 3, PCA::PCA_SVD, f, m, &stop); }},
        {"PCA NIPALS", [&](LatentFactors& f, QString& m) { return Factors::fitPca(Xp, 3, PCA::PCA_NIPALS, f, m, &stop); }},
        {"PCR", [&](LatentFactors& f, QString& m) {
             return Factors::fitPcr(Xp, Yp, 3, PCR1::PCR_SVD, f, m, &stop); }},
    };
    for (const auto& c : fits) {
        LatentFactors f;
        QString message;
        QVERIFY2(c.fit(f, message) == ResultCancelled, c.what);
        QVERIFY2(message.contains(QLatin1String("cancelled")), c.what);
    }
}

namespace {

// Values of no pattern the BLAS could take a short cut on, the same in
// every run.
arma::mat filled(arma::uword rows, arma::uword cols, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    arma::mat M(rows, cols);
    M.imbue([&] { return u(rng); });
    return M;
}

} // namespace

// On one BLAS thread a product taken in pieces (so that a cancel is seen
// between them), in order or shared among threads, has the whole product's
// values bit for bit; a carryOn that says stop ends it at the next piece.
void TestModels::productPiecesAreTheWholeProduct()
{
    using namespace Models::ProductPieces;
    BlasThreads one(1);
    int asked = 0;
    const std::function<bool()> count = [&asked] { return ++asked > 0; };
    // Each large enough for two pieces or more, none a multiple of a
    // piece; the cross-products with an inner dimension below, between
    // and beyond the BLAS's own parts of it.
    const arma::mat X = filled(5001, 2101, 1), B = filled(2101, 60, 2), T = filled(5001, 45, 3);
    const arma::vec b = filled(2101, 1, 4), t = filled(5001, 1, 5);
    const struct { const char* what; std::function<bool(arma::mat&, const std::function<bool()>&)> pieces;
                   std::function<arma::mat()> whole; } cases[] = {
        {"X B", [&](arma::mat& o, const auto& c) { return product(X, B, o, c, Threads::OneBlasThread); },
         [&] { return arma::mat(X * B); }},
        {"X' T", [&](arma::mat& o, const auto& c) { return transposedProduct(X, T, o, c, Threads::AnyBlasThreads); },
         [&] { return arma::mat(X.t() * T); }},
        // The pieces shared among threads of our own.
        {"X B on 4 threads", [&](arma::mat& o, const auto& c) { return product(X, B, o, c, Threads::AnyBlasThreads, 4); },
         [&] { return arma::mat(X * B); }},
        {"X' T on 4 threads",
         [&](arma::mat& o, const auto& c) { return transposedProduct(X, T, o, c, Threads::AnyBlasThreads, 4); },
         [&] { return arma::mat(X.t() * T); }},
        {"X b", [&](arma::mat& o, const auto& c) { arma::vec v; const bool r = product(X, b, v, c); o = v; return r; },
         [&] { return arma::mat(X * b); }},
        {"X' t", [&](arma::mat& o, const auto& c) {
             arma::vec v; const bool r = transposedProduct(X, t, v, c); o = v; return r; },
         [&] { return arma::mat(X.t() * t); }},
        // A matrix of one column: the matrix-vector product's pieces.
        {"X B of one column",
         [&](arma::mat& o, const auto& c) { return product(X, arma::mat(b), o, c, Threads::OneBlasThread); },
         [&] { return arma::mat(X * arma::mat(b)); }},
        {"X' T of one column",
         [&](arma::mat& o, const auto& c) { return transposedProduct(X, arma::mat(t), o, c, Threads::OneBlasThread); },
         [&] { return arma::mat(X.t() * arma::mat(t)); }},
    };
    for (const auto& c : cases) {
        arma::mat out;
        asked = 0;
        QVERIFY2(c.pieces(out, count), c.what);
        QVERIFY2(asked >= 2, c.what);   // before the first piece and between two
        QVERIFY2(arma::approx_equal(out, c.whole(), "absdiff", 0.0), c.what);
        int left = 2;
        QVERIFY2(!c.pieces(out, [&left] { return --left > 0; }), c.what);
    }
    // Shared among threads without a flag to ask: still in pieces, the same values.
    arma::mat shared;
    QVERIFY(product(X, B, shared, {}, Threads::AnyBlasThreads, 4));
    QVERIFY(arma::approx_equal(shared, arma::mat(X * B), "absdiff", 0.0));
    QVERIFY(transposedProduct(X, T, shared, {}, Threads::AnyBlasThreads, 4));
    QVERIFY(arma::approx_equal(shared, arma::mat(X.t() * T), "absdiff", 0.0));
    for (const arma::uword k : {250u, 300u, 700u, 1300u}) {
        // p^2 k / 2 multiply-adds: a few pieces' worth.
        const arma::mat A = filled(k, arma::uword(std::sqrt(2.6e8 / double(k))) + 1, unsigned(k));
        arma::mat G;
        asked = 0;
        QVERIFY(crossProduct(A, G, count));
        QVERIFY2(arma::approx_equal(G, arma::mat(A.t() * A), "absdiff", 0.0), qPrintable(QString::number(k)));
    }
}

// The same models with and without a control record, on data whose
// products the control record's polls take in pieces: the same values.
void TestModels::modelsWithAControlRecordAreTheSame()
{
    BlasThreads one(1);
    const arma::mat X = filled(5000, 2101, 11) + 0.2 * arma::repmat(filled(5000, 1, 12), 1, 2101);
    const arma::mat Y = X.cols(100, 104) * filled(5, 1, 13) + 0.1 * filled(5000, 1, 14);
    const KVB_OrvaneDLL_Control_Data control;
    for (int algorithm : {int(PLS1::PLS_SIMPLS), int(PLS1::PLS_NIPALS), int(PLS1::PLS_Kernel)}) {
        LatentModelParameters p;
        p.algorithm = algorithm;
        p.maxComponents = 12;
        p.scale = CDataPretreat::ScaleStandardDeviation;
        p.computeXResiduals = true;
        p.threads = 1;
        LatentModelResult plain, polled;
        QCOMPARE(Models::fitLatentModel(X, Y, p, plain), ResultOk);
        p.control = &control;
        QCOMPARE(Models::fitLatentModel(X, Y, p, polled), ResultOk);
        const std::pair<const arma::mat*, const arma::mat*> same[] = {
            {&plain.factors.T, &polled.factors.T}, {&plain.factors.P, &polled.factors.P},
            {&plain.factors.R, &polled.factors.R}, {&plain.yFit, &polled.yFit},
            {&plain.xSampleQ, &polled.xSampleQ}, {&plain.xVariableResidualVar, &polled.xVariableResidualVar},
            {&plain.selectivityRatio, &polled.selectivityRatio}, {&plain.t2, &polled.t2}};
        for (const auto& [a, b] : same)
            QVERIFY2(!a->is_empty() && arma::approx_equal(*a, *b, "absdiff", 0.0), qPrintable(QString::number(algorithm)));
    }
}

namespace {

// Sets a run's cancel flag from a thread of its own once the run's
// progress has reached a given step, and holds the run there until the
// flag is set: the other threads of the run are then mid-way through their
// parts when it is.
struct CancelAtStep
{
    const KVB_OrvaneDLL_Control_Data* control = nullptr;
    int step = 0;
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false, set = false;

    static void progress(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context)
    {
        auto* self = static_cast<CancelAtStep*>(context);
        std::unique_lock<std::mutex> lock(self->mutex);
        // Steps may be told several at once: the first at or past it.
        if (data->currentStep < self->step || self->reached)
            return;
        self->reached = true;
        self->changed.notify_all();
        self->changed.wait(lock, [self] { return self->set; });
    }
    void cancelWhenReached()
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return reached; });
        control->setCancel(true);
        set = true;
        changed.notify_all();
    }
};

void countSteps(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context)
{
    *static_cast<int*>(context) = data->totalSteps;
}

} // namespace

// A cancel set from another thread while a cross-validated model is being
// fitted, before the parts, among them or after the last: the fit returns
// ResultCancelled and keeps no part of the model. The data are large enough
// for the products and passes over them to be taken in pieces and blocks.
void TestModels::cancelFromAnotherThread()
{
    const arma::mat X = filled(4000, 700, 21) + 0.3 * arma::repmat(filled(4000, 1, 22), 1, 700);
    const arma::mat Y = X.cols(10, 14) * filled(5, 1, 23) + 0.1 * filled(4000, 1, 24);
    for (int algorithm : {int(PLS1::PLS_SIMPLS), int(PLS1::PLS_NIPALS), int(PLS1::PLS_Kernel)}) {
        LatentModelParameters p;
        p.algorithm = algorithm;
        p.maxComponents = 8;
        p.scale = CDataPretreat::ScaleStandardDeviation;
        p.computeXResiduals = true;
        p.threads = 4;
        Gfun::makeCVindex(CV_Blocks, 6, 1, int(X.n_rows), p.cvIndex);
        KVB_OrvaneDLL_Control_Data control;
        p.control = &control;
        int steps = 0;
        p.progress = countSteps;
        p.progressContext = &steps;
        LatentModelResult whole;
        QCOMPARE(Models::fitLatentModel(X, Y, p, whole), ResultOk);
        QVERIFY(steps > 3);
        for (const int step : {1, steps / 2, steps}) {
            const QString what = QStringLiteral("algorithm %1, step %2 of %3").arg(algorithm).arg(step).arg(steps);
            control.setCancel(false);
            CancelAtStep at;
            at.control = &control;
            at.step = step;
            p.progress = CancelAtStep::progress;
            p.progressContext = &at;
            std::thread canceller(&CancelAtStep::cancelWhenReached, &at);
            LatentModelResult r;
            const Result code = Models::fitLatentModel(X, Y, p, r);
            canceller.join();
            QVERIFY2(code == ResultCancelled, qPrintable(what));
            QVERIFY2(r.status == ResultCancelled && r.message.contains(QLatin1String("cancelled")), qPrintable(what));
            QVERIFY2(r.factors.T.is_empty() && r.factors.P.is_empty() && r.yCV.is_empty() && r.yFit.is_empty()
                         && r.rmsecv.is_empty() && !r.crossValidated,
                     qPrintable(what));
        }
    }
}

void TestModels::badInput_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("inMessage");
    for (int kind : {int(LatentModelKind::PCA), int(LatentModelKind::PCR), int(LatentModelKind::PLS)}) {
        const QString k = QString::number(kind);
        QTest::newRow(qPrintable(k + " NaN in X")) << kind << "nanX" << "NaN";
        QTest::newRow(qPrintable(k + " too many components")) << kind << "components" << "components need at least";
        QTest::newRow(qPrintable(k + " too few samples for the segments")) << kind << "folds" << "largest segment";
        QTest::newRow(qPrintable(k + " segment vector too short")) << kind << "cvlength" << "entries";
        QTest::newRow(qPrintable(k + " constant X")) << kind << "constantX" << "components can be extracted";
        QTest::newRow(qPrintable(k + " unknown algorithm")) << kind << "algorithm" << "algorithm code 9";
        QTest::newRow(qPrintable(k + " no components")) << kind << "zero" << "at least 1";
    }
    for (int kind : {int(LatentModelKind::PCR), int(LatentModelKind::PLS)}) {
        const QString k = QString::number(kind);
        QTest::newRow(qPrintable(k + " infinite Y")) << kind << "infY" << "infinite";
        QTest::newRow(qPrintable(k + " Y missing")) << kind << "noY" << "needs Y";
        QTest::newRow(qPrintable(k + " constant Y")) << kind << "constantY" << "no spread";
        QTest::newRow(qPrintable(k + " Y rows")) << kind << "shortY" << "Y has 19 samples";
    }
}

void TestModels::badInput()
{
    QFETCH(int, kind);
    QFETCH(QString, problem);
    QFETCH(QString, inMessage);
    arma::mat X(20, 8), Y(20, 1);
    for (arma::uword i = 0; i < 20; ++i)
        for (arma::uword j = 0; j < 8; ++j)
            X(i, j) = std::sin(0.3 * double(i + 1) * double(j + 1)) + 0.01 * double(i);
    Y.col(0) = X.col(1) - 2 * X.col(4);
    LatentModelParameters p;
    p.kind = LatentModelKind(kind);
    p.algorithm = 1;
    p.maxComponents = 3;
    Gfun::makeCVindex(CV_Interleaved, 4, 1, 20, p.cvIndex);
    if (problem == QLatin1String("nanX")) X(3, 3) = std::nan("");
    if (problem == QLatin1String("infY")) Y(4, 0) = arma::datum::inf;
    if (problem == QLatin1String("noY")) Y.reset();
    if (problem == QLatin1String("shortY")) Y.shed_row(0);
    if (problem == QLatin1String("constantY")) Y.fill(3.0);
    if (problem == QLatin1String("constantX")) X.each_row() = X.row(0);
    if (problem == QLatin1String("components")) p.maxComponents = 20;
    if (problem == QLatin1String("folds")) {   // a segment of 16 leaves 4 samples for 5 components
        p.maxComponents = 5;
        p.cvIndex = arma::join_cols(arma::Col<unsigned int>(16, arma::fill::zeros), arma::Col<unsigned int>(4, arma::fill::ones));
    }
    if (problem == QLatin1String("cvlength")) p.cvIndex.shed_row(0);
    if (problem == QLatin1String("algorithm")) p.algorithm = 9;
    if (problem == QLatin1String("zero")) p.maxComponents = 0;
    LatentModelResult r;
    Result code = ResultOk;
    try {
        code = Models::fitLatentModel(X, Y, p, r);
    } catch (...) {
        QFAIL("an exception left fitLatentModel");
    }
    QCOMPARE(code, ResultError);
    QCOMPARE(r.status, ResultError);
    QVERIFY2(r.message.contains(inMessage), qPrintable(r.message));
    QVERIFY(r.factors.T.is_empty() && r.yFit.is_empty());
}

void TestModels::mlrBadInput()
{
    arma::mat X(12, 3), Y(12, 1);
    for (arma::uword i = 0; i < 12; ++i) {
        X(i, 0) = double(i);
        X(i, 1) = std::cos(double(i));
        X(i, 2) = double(i * i) * 0.1;
        Y(i, 0) = 1 + X(i, 0) - X(i, 1);
    }
    MlrParameters p;
    MlrResult r;
    QCOMPARE(MLR::fitMlr(X, Y, p, r), ResultOk);
    struct Case { const char* what; arma::mat X, Y; bool intercept; const char* inMessage; };
    arma::mat collinear = X;
    collinear.col(2) = 2 * X.col(0) - X.col(1);
    arma::mat constant = X;
    constant.col(1).fill(4.0);
    arma::mat nanY = Y;
    nanY(2, 0) = std::nan("");
    const std::vector<Case> cases = {
        {"collinear columns", collinear, Y, true, "rank 2"},
        {"constant column with intercept", constant, Y, true, "rank 2"},
        {"too few samples", X.rows(0, 3), Y.rows(0, 3), true, "at least 5"},
        {"NaN in Y", X, nanY, true, "NaN"},
        {"no Y", X, arma::mat(), false, "needs Y"},
    };
    for (const Case& k : cases) {
        p.withIntercept = k.intercept;
        QCOMPARE(MLR::fitMlr(k.X, k.Y, p, r), ResultError);
        QVERIFY2(r.message.contains(QLatin1String(k.inMessage)), qPrintable(QString::fromLatin1(k.what) + ": " + r.message));
    }
    // A constant column is fine without intercept, but a segment model that
    // loses rank is refused with its segment named.
    p.withIntercept = false;
    QCOMPARE(MLR::fitMlr(constant, Y, p, r), ResultOk);
    arma::mat almost = X;
    almost.col(2).zeros();
    almost(0, 2) = 1.0;   // only sample 1 carries column 3
    p.cvIndex = blocks(12, 3);
    QCOMPARE(MLR::fitMlr(almost, Y, p, r), ResultError);
    QVERIFY2(r.message.contains(QLatin1String("segment 1")), qPrintable(r.message));
}

void TestModels::cleanupTestCase()
{
    for (const auto& w : g_worst)
        qInfo("max deviation  %-55s %.3g", qPrintable(w.first), w.second);
}

QTEST_GUILESS_MAIN(TestModels)
#include "test_models.moc"
