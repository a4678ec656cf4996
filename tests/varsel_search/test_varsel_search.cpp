// The five searches on tests/data/varsel_search/synthetic.csv (40 x 120,
// y made of 5 known variables plus noise; see make_synthetic.py there).
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <set>

#include "algorithms/models/Gfun.h"
#include "algorithms/svm/Svm.h"
#include "algorithms/varsel/McUve.h"
#include "algorithms/varsel/search/Cars.h"
#include "algorithms/varsel/search/Mia.h"
#include "algorithms/varsel/search/MovingWindowPls.h"
#include "algorithms/varsel/search/RandomFrog.h"
#include "algorithms/varsel/search/StepwiseMlr.h"

using namespace KVB;
using namespace KVB::VarSelSearch;

namespace {

const std::set<arma::uword> kTrue{7, 23, 58, 81, 110};

struct Synthetic
{
    arma::mat X;
    arma::vec y, cls, ywin;
};

const Synthetic& data()
{
    static const Synthetic s = [] {
        Synthetic d;
        QFile f(QStringLiteral(LUMETRIX_TEST_DATA "/varsel_search/synthetic.csv"));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("synthetic.csv missing");
        const QList<QByteArray> lines = f.readAll().trimmed().split('\n');
        arma::mat all(lines.size() - 1, 123);
        for (int i = 1; i < lines.size(); ++i) {
            const QList<QByteArray> cells = lines[i].split(',');
            for (int j = 0; j < cells.size(); ++j)
                all(arma::uword(i - 1), arma::uword(j)) = cells[j].toDouble();
        }
        d.X = all.cols(0, 119);
        d.y = all.col(120);
        d.cls = all.col(121);
        d.ywin = all.col(122);
        return d;
    }();
    return s;
}

arma::Col<unsigned int> folds(int k)
{
    arma::Col<unsigned int> cv;
    Gfun::makeCVindex(CV_Interleaved, k, 1, 40, cv);
    return cv;
}

// The indices of the k largest (or smallest) values.
std::set<arma::uword> topK(const arma::vec& v, arma::uword k, bool largest)
{
    const arma::uvec order = arma::stable_sort_index(v, largest ? "descend" : "ascend");
    return std::set<arma::uword>(order.begin(), order.begin() + long(k));
}

const KVB_OrvaneDLL_Control_Data kGo;

} // namespace

class TestVarSelSearch : public QObject
{
    Q_OBJECT
private slots:
    void stepwiseMatchesReference_data();
    void stepwiseMatchesReference();
    void carsSelectsTheTrueVariables();
    void randomFrogRanksTheTrueVariablesFirst();
    void miaRanksTheTrueVariablesFirst();
    void miaMarginOfARegression();
    void movingWindowFindsTheRegion();
    void sameSeedSameResultAnyThreadCount();
    void refusesSizesThatCannotWork();
    void mannWhitneyMatchesScipy();
    void cancelStopsTheRun();
    void parallelRunsGiveTheFiguresOfOneThread();
    void cancelDuringParallelRuns();
};

// Reference: make_synthetic.py (numpy lstsq refits of every model, scipy
// F upper tails), printed entries and removals in order.
void TestVarSelSearch::stepwiseMatchesReference_data()
{
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QVector<int>>("variables");   // negative: removed (-(v + 1))
    QTest::addColumn<QVector<double>>("F");
    QTest::addColumn<QVector<double>>("p");
    QTest::newRow("0.01") << 0.01
        << QVector<int>{58, 110, 23, 81, 7, 74, 76, 0}
        << QVector<double>{21.1135211589, 37.9350565451, 18.7356846912, 28.1987563994, 229.257487781, 10.5860354717, 11.2444363046, 9.5261036485}
        << QVector<double>{4.66441331299e-05, 3.82386365388e-07, 0.000114379363123, 6.27005737224e-06, 1.12184615976e-16, 0.00263163554934, 0.00206522143742, 0.00424286783778};
    QTest::newRow("0.05 with removals") << 0.05
        << QVector<int>{58, 110, 23, 81, 7, 74, 76, 0, 105, 42, 101, 119, 14, 87, 115, 100, 34, -116, 13, 43, -120, 27, 84, 56, 115, 55, 107, 16, 83, 6, 103, 12, 97, 96, 31, 11, 39, 26, 20}
        << QVector<double>{21.1135211589, 37.9350565451, 18.7356846912, 28.1987563994, 229.257487781, 10.5860354717, 11.2444363046, 9.5261036485, 6.71085767556, 8.98624051576, 8.42316163919, 6.34404588994, 6.39542984122, 4.6372934037, 5.44640361372, 5.42958771613, 5.71761783506, 3.23809061779, 6.22888821499, 10.161160416, 2.2510844724, 10.8349748809, 11.3622119782, 13.5666803683, 6.3534790587, 7.04692594851, 7.99486360287, 8.01337935686, 11.3079451398, 8.71527446547, 17.7782710984, 10.3490551504, 13.0690522495, 6.2094917808, 15.208151711, 11.7120160161, 23.6053860439, 9.30669676988, 52.9222381101}
        << QVector<double>{4.66441331299e-05, 3.82386365388e-07, 0.000114379363123, 6.27005737224e-06, 1.12184615976e-16, 0.00263163554934, 0.00206522143742, 0.00424286783778, 0.0146517432334, 0.00553075744903, 0.00714328430213, 0.0180069770131, 0.0178473608009, 0.0411231081252, 0.0283114921726, 0.0289327732773, 0.0257814752674, 0.0856765029179, 0.020555922449, 0.00442849001433, 0.148406583956, 0.00347692447541, 0.00303922316153, 0.00157871397501, 0.0213713519716, 0.0166802177636, 0.0121320861578, 0.0126483305045, 0.00464483217626, 0.0112250724784, 0.00119646603032, 0.00820280732142, 0.00472781977951, 0.0343157003439, 0.00454617212852, 0.0111009371227, 0.00282704148748, 0.0284020123648, 0.00189694581685};
}

void TestVarSelSearch::stepwiseMatchesReference()
{
    QFETCH(double, alpha);
    QFETCH(QVector<int>, variables);
    QFETCH(QVector<double>, F);
    QFETCH(QVector<double>, p);
    StepwiseMlrParameters params;
    params.alpha = alpha;
    StepwiseMlrResult r;
    QCOMPARE(stepwiseMlr(data().X, data().y, params, kGo, r), ResultOk);
    QCOMPARE(int(r.steps.size()), variables.size());
    std::vector<arma::uword> model;
    for (int i = 0; i < variables.size(); ++i) {
        const bool entered = variables[i] >= 0;
        const arma::uword v = arma::uword(entered ? variables[i] : -variables[i] - 1);
        QCOMPARE(r.steps[size_t(i)].entered, entered);
        QCOMPARE(r.steps[size_t(i)].variable, v);
        QVERIFY2(std::abs(r.steps[size_t(i)].F / F[i] - 1) < 1e-9, qPrintable(QString::number(i)));
        QVERIFY2(std::abs(r.steps[size_t(i)].p / p[i] - 1) < 1e-8, qPrintable(QString::number(i)));
        if (entered)
            model.push_back(v);
        else
            model.erase(std::find(model.begin(), model.end(), v));
    }
    QVERIFY(arma::all(r.selected == arma::uvec(model)));
    // The five true variables are the first to enter.
    QCOMPARE(std::set<arma::uword>(r.selected.begin(), r.selected.begin() + 5), kTrue);
    QCOMPARE(r.coefficients.n_elem, r.selected.n_elem + 1);
}

void TestVarSelSearch::carsSelectsTheTrueVariables()
{
    for (bool monteCarlo : {false, true}) {
        CarsParameters params;
        params.cvIndex = folds(5);
        params.runs = 50;
        params.monteCarlo = monteCarlo;
        params.ratio = 0.8;
        params.run.threads = 4;
        CarsResult r;
        QCOMPARE(cars(data().X, data().y, params, kGo, r), ResultOk);
        const std::set<arma::uword> chosen(r.selected.begin(), r.selected.end());
        // On all samples CARS keeps the five; calibrating each run on 32
        // random samples makes the weights too noisy on 40 x 120 to promise it.
        if (!monteCarlo) {
            for (arma::uword v : kTrue)
                QVERIFY2(chosen.count(v), qPrintable(QStringLiteral("variable %1 missing").arg(v)));
            QVERIFY2(chosen.size() <= 12, qPrintable(QString::number(chosen.size())));
        }
        // The retained count falls from all variables to about two.
        QCOMPARE(r.subsetSize[0], arma::uword(120));
        QVERIFY(r.subsetSize[49] <= 2);
        QVERIFY(arma::all(arma::diff(arma::conv_to<arma::vec>::from(r.subsetSize)) <= 0));
        QCOMPARE(r.rmsecv.index_min(), r.bestRun);
        QCOMPARE(r.coefficients.n_rows, arma::uword(120));
    }
}

void TestVarSelSearch::randomFrogRanksTheTrueVariablesFirst()
{
    struct Case { const char* name; int evaluation; bool classification; };
    for (const Case& c : {Case{"coefficients", RandomFrogParameters::RegressionCoefficient, false},
                          Case{"selectivity ratio", RandomFrogParameters::SelectivityRatio, false},
                          Case{"PLS-DA", RandomFrogParameters::RegressionCoefficient, true}}) {
        RandomFrogParameters params;
        params.cvIndex = folds(5);
        params.iterations = 2000;
        params.initialVariables = 2;
        params.evaluation = c.evaluation;
        params.classification = c.classification;
        params.pls.maxComponents = 8;
        RandomFrogResult r;
        QCOMPARE(randomFrog(data().X, c.classification ? data().cls : data().y, params, kGo, r), ResultOk);
        QCOMPARE(r.probability.n_elem, arma::uword(120));
        QVERIFY(r.probability.max() <= 1.0 && r.probability.min() >= 0.0);
        // The class column (y above or below its median) carries less than y,
        // and two noise variables happen to follow it: there the five stand
        // among the first eight.
        const std::set<arma::uword> top = topK(r.probability, c.classification ? 8 : 5, true);
        QVERIFY2(std::includes(top.begin(), top.end(), kTrue.begin(), kTrue.end()), c.name);
    }
}

void TestVarSelSearch::miaRanksTheTrueVariablesFirst()
{
    struct Case { const char* name; int svmType; MiaParameters::Criterion criterion; bool classify; };
    for (const Case& c : {Case{"SVR RMSE", 3, MiaParameters::Rmse, false},
                          Case{"SVC accuracy", 0, MiaParameters::Accuracy, true}}) {
        MiaParameters params;
        params.svm = SVM::defaultParameter();
        params.svm.svm_type = c.svmType;
        params.svm.kernel_type = LINEAR;
        params.svm.C = 10;
        params.svm.p = 0.1;
        params.cvIndex = folds(5);
        params.runs = 600;
        params.variablesPerRun = 10;
        params.criterion = c.criterion;
        params.run.threads = 4;
        MiaResult r;
        QCOMPARE(mia(data().X, c.classify ? data().cls : data().y, params, kGo, r), ResultOk);
        QCOMPARE(r.pValue.n_elem, arma::uword(120));
        // As with PLS-DA, the class column ranks the five among the first eight.
        const std::set<arma::uword> top = topK(r.pValue, c.classify ? 8 : 5, false);
        QVERIFY2(std::includes(top.begin(), top.end(), kTrue.begin(), kTrue.end()), c.name);
        for (arma::uword v : kTrue)
            QVERIFY2(r.pValue[v] < 0.01, c.name);
    }
}

void TestVarSelSearch::miaMarginOfARegression()
{
    // The SVR margin is a weak criterion on this set; it still computes, and
    // its test runs on the side of narrower margins, where the strongest
    // variables of y lead.
    MiaParameters params;
    params.svm = SVM::defaultParameter();
    params.svm.svm_type = 3;
    params.svm.kernel_type = LINEAR;
    params.runs = 300;
    params.criterion = MiaParameters::Margin;
    params.run.threads = 4;
    MiaResult r;
    QCOMPARE(mia(data().X, data().y, params, kGo, r), ResultOk);
    QVERIFY(r.pValue.min() >= 0 && r.pValue.max() <= 1);
    QVERIFY(arma::all(r.score > 0));
    QVERIFY(kTrue.count(r.pValue.index_min()));
}

void TestVarSelSearch::movingWindowFindsTheRegion()
{
    MovingWindowParameters params;
    params.windowSize = 7;
    params.pls.maxComponents = 10;   // cut to window - 1
    params.run.threads = 3;
    MovingWindowResult r;
    QCOMPARE(movingWindowPls(data().X, data().ywin, params, kGo, r), ResultOk);
    QCOMPARE(r.components, 6);
    QCOMPARE(r.rmse.n_rows, arma::uword(120));
    QVERIFY(arma::all(r.value == r.rmse.col(5)));
    // The region is variables 60..64; the windows centred on 61..63 hold all of it.
    const arma::uword best = r.value.index_min();
    QVERIFY2(best >= 61 && best <= 63, qPrintable(QString::number(best)));
    // Windows holding three or more of the region beat every window outside it.
    double overlapping = 0, disjoint = arma::datum::inf;
    for (arma::uword j = 0; j < 120; ++j) {
        const arma::uword s = r.windowStart[j];
        const int held = std::max(0, int(std::min<arma::uword>(s + 6, 64)) - int(std::max<arma::uword>(s, 60)) + 1);
        if (held >= 3)
            overlapping = std::max(overlapping, r.value[j]);
        else if (held == 0)
            disjoint = std::min(disjoint, r.value[j]);
    }
    QVERIFY2(overlapping < disjoint, qPrintable(QStringLiteral("%1 %2").arg(overlapping).arg(disjoint)));
    // Ends: the first and last full windows.
    QCOMPARE(r.windowStart[0], arma::uword(0));
    QCOMPARE(r.windowStart[2], arma::uword(0));
    QCOMPARE(r.windowStart[10], arma::uword(7));
    QCOMPARE(r.windowStart[119], arma::uword(113));
    // Calibration RMSE never grows with more components.
    QVERIFY(arma::all(arma::vectorise(arma::diff(r.rmse, 1, 1)) <= 1e-12));
}

void TestVarSelSearch::sameSeedSameResultAnyThreadCount()
{
    CarsParameters cp;
    cp.cvIndex = folds(5);
    cp.runs = 20;
    cp.monteCarlo = true;
    CarsResult c1, c2, c3;
    cp.run.threads = 1;
    QCOMPARE(cars(data().X, data().y, cp, kGo, c1), ResultOk);
    cp.run.threads = 4;
    QCOMPARE(cars(data().X, data().y, cp, kGo, c2), ResultOk);
    QVERIFY(arma::approx_equal(c1.rmsecv, c2.rmsecv, "absdiff", 0.0));
    QVERIFY(arma::all(c1.selected == c2.selected));
    cp.run.seed = 2;
    QCOMPARE(cars(data().X, data().y, cp, kGo, c3), ResultOk);
    QVERIFY(!arma::approx_equal(c1.coefficients, c3.coefficients, "absdiff", 0.0));

    RandomFrogParameters rp;
    rp.cvIndex = folds(5);
    rp.iterations = 300;
    RandomFrogResult f1, f2, f3;
    QCOMPARE(randomFrog(data().X, data().y, rp, kGo, f1), ResultOk);
    QCOMPARE(randomFrog(data().X, data().y, rp, kGo, f2), ResultOk);
    QVERIFY(arma::all(f1.probability == f2.probability));
    rp.run.seed = 99;
    QCOMPARE(randomFrog(data().X, data().y, rp, kGo, f3), ResultOk);
    QVERIFY(arma::any(f1.probability != f3.probability));

    MiaParameters mp;
    mp.svm = SVM::defaultParameter();
    mp.svm.svm_type = 3;
    mp.cvIndex = folds(5);
    mp.runs = 100;
    mp.criterion = MiaParameters::Rmse;
    MiaResult m1, m2;
    mp.run.threads = 1;
    QCOMPARE(mia(data().X, data().y, mp, kGo, m1), ResultOk);
    mp.run.threads = 4;
    QCOMPARE(mia(data().X, data().y, mp, kGo, m2), ResultOk);
    QVERIFY(arma::all(arma::vectorise(m1.subsets == m2.subsets)));
    QVERIFY(arma::all(m1.pValue == m2.pValue));
}

void TestVarSelSearch::refusesSizesThatCannotWork()
{
    const arma::mat& X = data().X;
    const arma::vec& y = data().y;
    {   // window larger than the variable count, even, below 7
        MovingWindowParameters p;
        MovingWindowResult r;
        p.windowSize = 9;
        QCOMPARE(movingWindowPls(X.cols(0, 7), y, p, kGo, r), ResultError);
        QVERIFY(r.message.contains(QLatin1String("larger than the 8 variables")));
        for (int w : {8, 5}) {
            p.windowSize = w;
            QCOMPARE(movingWindowPls(X, y, p, kGo, r), ResultError);
            QVERIFY(r.rmse.is_empty());
        }
    }
    {   // more variables per run than exist, or all of them
        MiaParameters p;
        p.svm = SVM::defaultParameter();
        p.svm.svm_type = 3;
        p.criterion = MiaParameters::Rmse;
        p.cvIndex = folds(5);
        MiaResult r;
        for (int q : {121, 120, 0}) {
            p.variablesPerRun = q;
            QCOMPARE(mia(X, y, p, kGo, r), ResultError);
            QVERIFY(!r.message.isEmpty());
        }
        p.variablesPerRun = 10;   // a criterion of the other kind of SVM
        p.criterion = MiaParameters::Accuracy;
        QCOMPARE(mia(X, y, p, kGo, r), ResultError);
    }
    {   // ratio * n below the components + 1; too few runs; a wrong segment vector
        CarsParameters p;
        p.cvIndex = folds(5);
        p.monteCarlo = true;
        p.ratio = 0.25;   // 10 samples for 10 components
        CarsResult r;
        QCOMPARE(cars(X, y, p, kGo, r), ResultError);
        QVERIFY(r.message.contains(QLatin1String("components + 1")));
        p.ratio = 0.3;    // 12 samples
        p.runs = 3;
        QCOMPARE(cars(X, y, p, kGo, r), ResultOk);
        p.runs = 1;
        QCOMPARE(cars(X, y, p, kGo, r), ResultError);
        p.runs = 3;
        p.cvIndex = p.cvIndex.head(39);
        QCOMPARE(cars(X, y, p, kGo, r), ResultError);
    }
    {   // first subset larger than the data; DA on values that are not classes
        RandomFrogParameters p;
        p.cvIndex = folds(5);
        p.initialVariables = 121;
        RandomFrogResult r;
        QCOMPARE(randomFrog(X, y, p, kGo, r), ResultError);
        p.initialVariables = 2;
        p.classification = true;
        QCOMPARE(randomFrog(X, y, p, kGo, r), ResultError);
    }
    {   // significance level outside 0.01 to 0.99; NaN in X
        StepwiseMlrParameters p;
        StepwiseMlrResult r;
        for (double a : {0.005, 0.995}) {
            p.alpha = a;
            QCOMPARE(stepwiseMlr(X, y, p, kGo, r), ResultError);
        }
        p.alpha = 0.05;
        arma::mat bad = X;
        bad(3, 4) = arma::datum::nan;
        QCOMPARE(stepwiseMlr(bad, y, p, kGo, r), ResultError);
    }
}

void TestVarSelSearch::mannWhitneyMatchesScipy()
{
    // scipy.stats.mannwhitneyu(a, b, alternative=..., method='asymptotic', use_continuity=True)
    const arma::vec a{3.1, 2.0, 5.5, 4.4, 4.4, 6.0, 7.2}, b{1.0, 2.0, 2.5, 4.4, 3.3, 0.5};
    QVERIFY(std::abs(mannWhitneyP(a, b, true) - 0.022011097520835028) < 1e-14);
    QVERIFY(std::abs(mannWhitneyP(a, b, false) - 0.9845255051049955) < 1e-14);
    QCOMPARE(mannWhitneyP(arma::vec(), b, true), 1.0);
}

void TestVarSelSearch::cancelStopsTheRun()
{
    const KVB_OrvaneDLL_Control_Data stop(false, true);
    CarsParameters cp;
    cp.cvIndex = folds(5);
    CarsResult c;
    QCOMPARE(cars(data().X, data().y, cp, stop, c), ResultCancelled);
    QVERIFY(c.selected.is_empty());
    RandomFrogParameters rp;
    rp.cvIndex = folds(5);
    RandomFrogResult f;
    QCOMPARE(randomFrog(data().X, data().y, rp, stop, f), ResultCancelled);
    MovingWindowParameters wp;
    MovingWindowResult w;
    QCOMPARE(movingWindowPls(data().X, data().y, wp, stop, w), ResultCancelled);
    MiaParameters mp;
    mp.svm = SVM::defaultParameter();
    mp.svm.svm_type = 3;
    mp.criterion = MiaParameters::Rmse;
    mp.cvIndex = folds(5);
    MiaResult m;
    QCOMPARE(mia(data().X, data().y, mp, stop, m), ResultCancelled);
    StepwiseMlrResult s;
    QCOMPARE(stepwiseMlr(data().X, data().y, StepwiseMlrParameters(), stop, s), ResultCancelled);
}

// CARS overlaps its sampling chain with the cross-validation of the subsets
// already drawn, and the threads waiting for a subset share the column
// blocks of the sampling fit; MC-UVE fits its runs on per-thread buffers:
// whatever the thread count (fewer or more threads than work, uneven
// splits), every figure is the one-thread figure to the last bit. Scaled or
// not, and on the data or on them a million times larger (the sampling fit
// handles moderate magnitudes itself and leaves the others to the fitter).
void TestVarSelSearch::parallelRunsGiveTheFiguresOfOneThread()
{
    struct Case
    {
        bool monteCarlo;
        CDataPretreat::ScaleMethod scale;
        CDataPretreat::CenterMethod center;
        double factor;
    };
    for (const Case& c : {Case{false, CDataPretreat::ScaleStandardDeviation, CDataPretreat::CenterMean, 1.0},
                          Case{true, CDataPretreat::ScaleStandardDeviation, CDataPretreat::CenterMean, 1.0},
                          Case{true, CDataPretreat::ScaleNone, CDataPretreat::CenterMean, 1.0},
                          Case{false, CDataPretreat::ScaleNone, CDataPretreat::CenterNone, 1.0},
                          Case{true, CDataPretreat::ScaleNone, CDataPretreat::CenterMean, 0x1p300}}) {
        CarsParameters cp;
        cp.cvIndex = folds(7);
        cp.runs = 30;
        cp.monteCarlo = c.monteCarlo;
        cp.ratio = 0.7;
        cp.pls.scale = c.scale;
        cp.pls.center = c.center;
        const arma::mat X = data().X * c.factor;
        CarsResult one;
        cp.run.threads = 1;
        QCOMPARE(cars(X, data().y, cp, kGo, one), ResultOk);
        for (int threads : {2, 3, 8, 64}) {
            const QByteArray what = QStringLiteral("CARS, Monte Carlo %1, scaling %2, centring %3, X x %4, %5 threads")
                                        .arg(c.monteCarlo)
                                        .arg(int(c.scale))
                                        .arg(int(c.center))
                                        .arg(c.factor)
                                        .arg(threads)
                                        .toUtf8();
            cp.run.threads = threads;
            CarsResult many;
            QCOMPARE(cars(X, data().y, cp, kGo, many), ResultOk);
            QVERIFY2(arma::approx_equal(one.rmsecv, many.rmsecv, "absdiff", 0.0), what.constData());
            QVERIFY2(arma::approx_equal(one.coefficients, many.coefficients, "absdiff", 0.0), what.constData());
            QVERIFY2(arma::all(one.components == many.components), what.constData());
            QVERIFY2(arma::all(one.subsetSize == many.subsetSize), what.constData());
            QVERIFY2(arma::all(one.selected == many.selected) && one.bestRun == many.bestRun, what.constData());
        }
    }

    VarSel::McUveSpec spec;
    spec.uve.model.components = 4;
    spec.uve.model.scale = CDataPretreat::ScaleStandardDeviation;
    spec.times = 61;
    spec.ratio = 0.75;
    const arma::mat Y = arma::join_rows(data().y, data().ywin);
    arma::mat one;
    arma::uword noise = 0;
    QString message;
    QCOMPARE(VarSel::mcUve(data().X, Y, spec, one, noise, message), ResultOk);
    QCOMPARE(one.n_rows, arma::uword(3));
    QVERIFY(one.is_finite());
    for (int threads : {2, 3, 8, 64}) {
        spec.uve.model.threads = threads;
        arma::mat many;
        QCOMPARE(VarSel::mcUve(data().X, Y, spec, many, noise, message), ResultOk);
        QVERIFY2(arma::approx_equal(one, many, "absdiff", 0.0), qPrintable(QStringLiteral("MC-UVE, %1 threads").arg(threads)));
    }
    // The runs see the data, not what an earlier run left in a buffer: a
    // run's figures equal a fit of the same rows on its own.
    VarSel::ModelSpec model = spec.uve.model;
    const arma::uvec rows = arma::regspace<arma::uvec>(0, 2, 39);
    arma::mat Xs(rows.n_elem, data().X.n_cols), Ys(rows.n_elem, 2);
    VarSel::gatherRows(data().X, rows, Xs);
    VarSel::gatherRows(Y, rows, Ys);
    QVERIFY(arma::approx_equal(Xs, arma::mat(data().X.rows(rows)), "absdiff", 0.0));
    VarSel::ModelFit fit;
    LatentFactors f;
    QCOMPARE(VarSel::fitModel(data().X.rows(rows), Y.rows(rows), model, fit, message), ResultOk);
    QCOMPARE(VarSel::fitModelInPlace(Xs, Ys, model, f, message), ResultOk);
    QVERIFY(arma::approx_equal(Xs, fit.Xp, "absdiff", 0.0));
    QVERIFY(arma::approx_equal(VarSel::coefficients(f, 4), VarSel::coefficients(fit.f, 4), "absdiff", 0.0));
}

namespace {

// Cancels the control record in `context` at the sixth progress step.
void cancelAtSixthStep(const KVB_OrvaneDLL_CallBackFun_Data* d, void* context)
{
    if (d->currentStep == 6)
        static_cast<const KVB_OrvaneDLL_Control_Data*>(context)->setCancel(true);
}

} // namespace

// Cancelled while the sampling and the cross-validation run side by side on
// several threads: every thread stops, the result is empty and cancelled.
void TestVarSelSearch::cancelDuringParallelRuns()
{
    for (int threads : {1, 4}) {
        const KVB_OrvaneDLL_Control_Data control;
        CarsParameters cp;
        cp.cvIndex = folds(5);
        cp.runs = 40;
        cp.run.threads = threads;
        cp.run.progress = cancelAtSixthStep;
        cp.run.progressContext = const_cast<KVB_OrvaneDLL_Control_Data*>(&control);
        CarsResult c;
        QCOMPARE(cars(data().X, data().y, cp, control, c), ResultCancelled);
        QVERIFY(c.selected.is_empty() && c.rmsecv.is_empty());
    }
}

QTEST_GUILESS_MAIN(TestVarSelSearch)
#include "test_varsel_search.moc"
