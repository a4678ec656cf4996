// The 16 distance measures against scipy, the standardized Euclidean and
// Mahalanobis distances under a training set's metric, and the
// Kennard-Stone and SPXY orderings with their tie rules and failure cases.
#include <QtTest>

#include <cmath>

#include "support/MetricDistances.h"
#include "support/NirSets.h"
#include "support/ReferenceFixture.h"
#include "support/Tolerance.h"
#include "algorithms/models/ModelStatistics.h"
#include "algorithms/pretreat/Pdist.h"
#include "algorithms/pretreat/RowKernels.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "algorithms/pretreat/SquaredDistances.h"

using namespace KVB;
using KVB::Gfun::Distance_Type;

class TestPdistSelection : public QObject
{
    Q_OBJECT
private slots:
    void distancesMatchScipy();
    void distanceErrors();
    void squaredDistancesAreThePlainSums_data();
    void squaredDistancesAreThePlainSums();
    void nearPairsAndLargePowers();
    void distancesUnderTheTrainingMetric_data();
    void distancesUnderTheTrainingMetric();
    void trainingMetricRefusals();
    void kennardStoneTieRules();
    void kennardStoneOrdersAsTheDistanceMatrix();
    void kennardStoneFailures();
    void spxy();
    void randomOrderIsSeeded();
};

void TestPdistSelection::distancesMatchScipy()
{
    const auto lines = TestSupport::readFixtureLines(QStringLiteral("pdist_table.txt"));
    QVERIFY(!lines.empty());
    size_t k = 0;
    int tables = 0;
    double worst[16] = {};
    while (k < lines.size()) {
        QCOMPARE(lines[k][0], QStringLiteral("table"));
        const QString name = lines[k][1];
        const int n = lines[k][2].toInt(), p = lines[k][3].toInt();
        ++k;
        arma::mat X(n, p);
        for (int i = 0; i < n; ++i, ++k)
            X.row(i) = TestSupport::fixtureNumbers(lines[k], 0);
        for (int code = 0; code < 16; ++code, ++k) {
            QCOMPARE(lines[k][1].toInt(), code);
            const arma::rowvec ref = TestSupport::fixtureNumbers(lines[k], 2);
            arma::mat D;
            QString msg;
            const Result r = Gfun::pdist(X, arma::Col<int>(n, arma::fill::ones), D, Distance_Type(code), 3, 1,
                                         ComputeContext{2, nullptr, &msg});
            QVERIFY2(r == ResultOk, qPrintable(msg));
            QCOMPARE(D.n_rows, arma::uword(n));
            QVERIFY(D.is_symmetric());
            QCOMPARE(arma::abs(D.diag()).max(), 0.0);
            arma::uword c = 0;
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; ++j, ++c) {
                    const double d = std::abs(D(i, j) - ref[c]);
                    worst[code] = std::max(worst[code], d);
                    QVERIFY2(d <= 1e-12 * std::max(1.0, std::abs(ref[c])),
                             qPrintable(QStringLiteral("table %1 code %2 pair (%3,%4): %5 vs %6")
                                            .arg(name).arg(code).arg(i).arg(j).arg(D(i, j), 0, 'g', 17)
                                            .arg(ref[c], 0, 'g', 17)));
                }
        }
        ++tables;
    }
    QCOMPARE(tables, 2);
    QString summary;
    for (int code = 0; code < 16; ++code)
        summary += QStringLiteral(" %1:%2").arg(code).arg(worst[code], 0, 'g', 2);
    qInfo("pdist: max |ours - scipy| per code:%s", qPrintable(summary));
}

void TestPdistSelection::distanceErrors()
{
    const arma::mat X = arma::randu<arma::mat>(4, 3);
    arma::mat D(1, 1, arma::fill::value(5.0));
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    QCOMPARE(Gfun::pdist(X, {}, D, Gfun::Minkowski, 0, 1, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("P is 0")));
    QCOMPARE(Gfun::pdist(X, {}, D, Gfun::Minkowski, -2, 1, ctx), ResultError);
    QCOMPARE(Gfun::pdist(X, arma::Col<int>(3, arma::fill::ones), D, Gfun::Euclidean, 2, 1, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("3 group labels for 4 samples")));
    QCOMPARE(Gfun::pdist(X, {}, D, Distance_Type(16), 2, 1, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("16")));
    QCOMPARE(Gfun::pdist(arma::mat(0, 3), {}, D, Gfun::Euclidean, 2, 1, ctx), ResultError);
    QCOMPARE(D.n_elem, arma::uword(1));   // untouched
    // A zero row has no cosine: NaN for its pairs, numbers elsewhere.
    arma::mat Z = X;
    Z.row(1).zeros();
    QCOMPARE(Gfun::pdist(Z, {}, D, Gfun::Cosine, 2, 1), ResultOk);
    QVERIFY(std::isnan(D(0, 1)) && std::isnan(D(1, 3)) && !std::isnan(D(0, 2)));
    // a cancelled run reports so
    const KVB_OrvaneDLL_Control_Data cancel(false, true);
    QCOMPARE(Gfun::pdist(X, {}, D, Gfun::Kendall, 2, 1, ComputeContext{1, &cancel}), ResultCancelled);
    QCOMPARE(Gfun::pdist(X, {}, D, Gfun::Euclidean, 2, 1, ComputeContext{1, &cancel}), ResultCancelled);
}

void TestPdistSelection::squaredDistancesAreThePlainSums_data()
{
    // Sizes around the panels of eight rows and the sweeps of 128 values.
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("threads");
    QTest::newRow("one sample short of a panel, one thread") << 7 << 5 << 1;
    QTest::newRow("panels and a part, sweeps and a part") << 37 << 301 << 1;
    QTest::newRow("the same on three threads") << 37 << 301 << 3;
    QTest::newRow("two samples, one value") << 2 << 1 << 2;
}

void TestPdistSelection::squaredDistancesAreThePlainSums()
{
    // The vectorised sums equal, bit for bit, the loop over the values in
    // their order, whatever the processor's vector units.
    QFETCH(int, rows);
    QFETCH(int, values);
    QFETCH(int, threads);
    arma::arma_rng::set_seed(5);
    const arma::mat Z = arma::randn(arma::uword(rows), arma::uword(values)) * 1e3;
    const auto plain = [](const arma::mat& A, arma::uword i, const arma::mat& B, arma::uword j, bool root) {
        double d = 0.0;
        for (arma::uword t = 0; t < A.n_cols; ++t) {
            const double e = A(i, t) - B(j, t);
            d += e * e;
        }
        return root ? std::sqrt(d) : d;
    };
    for (bool root : {false, true}) {
        arma::mat D;
        std::atomic<bool> stop{false};
        Gfun::squaredDistanceSums(Z, root, D, ComputeContext{threads}, stop);
        QVERIFY(!stop);
        QCOMPARE(D.n_rows, Z.n_rows);
        QCOMPARE(D.n_cols, Z.n_rows);
        for (arma::uword i = 0; i < Z.n_rows; ++i)
            for (arma::uword j = 0; j < Z.n_rows; ++j) {
                const double d = i == j ? 0.0 : plain(Z, i, Z, j, root);
                QVERIFY2(D(i, j) == d, qPrintable(QStringLiteral("(%1, %2): %3 vs %4").arg(i).arg(j).arg(D(i, j), 0, 'g', 17).arg(d, 0, 'g', 17)));
            }
    }
    // Between two sets of rows, the smaller one first or second: the same.
    const arma::mat Q = arma::randn(arma::uword(rows / 3 + 1), arma::uword(values)) * 1e3;
    for (const bool swap : {false, true})
        for (const bool root : {false, true}) {
            const arma::mat& A = swap ? Z : Q;
            const arma::mat& B = swap ? Q : Z;
            arma::mat D;
            std::atomic<bool> stop{false};
            Gfun::squaredDistanceSums(A, B, root, D, ComputeContext{threads}, stop);
            QVERIFY(!stop);
            QCOMPARE(D.n_rows, A.n_rows);
            QCOMPARE(D.n_cols, B.n_rows);
            for (arma::uword i = 0; i < A.n_rows; ++i)
                for (arma::uword j = 0; j < B.n_rows; ++j)
                    QVERIFY2(D(i, j) == plain(A, i, B, j, root),
                             qPrintable(QStringLiteral("across (%1, %2): %3 vs %4").arg(i).arg(j)
                                            .arg(D(i, j), 0, 'g', 17).arg(plain(A, i, B, j, root), 0, 'g', 17)));
        }
    // The products that whiten rows for the standardized and Mahalanobis
    // distances: the same, each entry the plain sum of products in order.
    const arma::mat T = arma::randn(arma::uword(values), 7);
    arma::mat Y;
    rowProducts(Z, T, Y, threads);
    QCOMPARE(Y.n_rows, Z.n_rows);
    QCOMPARE(Y.n_cols, T.n_cols);
    for (arma::uword i = 0; i < Z.n_rows; ++i)
        for (arma::uword k = 0; k < T.n_cols; ++k) {
            double y = 0.0;
            for (arma::uword t = 0; t < Z.n_cols; ++t) {
                const double term = Z(i, t) * T(t, k);
                y = y + term;
            }
            QVERIFY2(Y(i, k) == y, qPrintable(QStringLiteral("product (%1, %2): %3 vs %4").arg(i).arg(k)
                                                  .arg(Y(i, k), 0, 'g', 17).arg(y, 0, 'g', 17)));
        }
}

// Pairs whose differences are tiny beside the data's size: rows 0 and 1
// differ by 1e-170 in two values (squares below the smallest double), rows
// 0 and 3 by 1e-4 (their 100th powers too), row 2 equals row 0. The
// Euclidean distances are still the differences' norms, and Minkowski with
// P = 100 gives 2^(1/100) times the difference. Under every measure the
// copy is at exactly 0 and no distance is negative (the sum of products of
// the cosine and correlation measures rounds to about 1e-16 beside 1).
void TestPdistSelection::nearPairsAndLargePowers()
{
    arma::mat G;
    QVERIFY(TestSupport::loadGasolineSpectra(G));
    arma::mat X = G.rows(0, 3);
    X.row(2) = X.row(0);
    X.row(3) = X.row(0);
    X.row(1) = X.row(0);
    for (const arma::uword c : {10, 200}) {
        X(0, c) = X(2, c) = 0.0;
        X(1, c) = c == 10 ? 1e-170 : -1e-170;
        X(3, c) = c == 10 ? 1e-4 : -1e-4;
    }
    QString msg;
    const ComputeContext ctx{2, nullptr, &msg};
    const auto relDev = [](double got, double want) { return std::abs(got - want) / want; };
    for (const double f : {1.0, 1e100, 1e-100}) {
        const arma::mat Xf = X * f;
        arma::mat D;
        QVERIFY2(Gfun::pdist(Xf, {}, D, Gfun::Euclidean, 2, 0, ctx) == ResultOk, qPrintable(msg));
        QCOMPARE(D(0, 2), 0.0);
        QVERIFY(relDev(D(0, 1), std::sqrt(2.0) * 1e-170 * f) < 1e-14);
        QVERIFY(relDev(D(1, 0), std::sqrt(2.0) * 1e-170 * f) < 1e-14);
        QVERIFY(relDev(D(0, 3), std::sqrt(2.0) * 1e-4 * f) < 1e-12);
        QVERIFY2(Gfun::pdist(Xf, {}, D, Gfun::Minkowski, 100, 0, ctx) == ResultOk, qPrintable(msg));
        QCOMPARE(D(0, 2), 0.0);
        QVERIFY(relDev(D(0, 1), std::pow(2.0, 0.01) * 1e-170 * f) < 1e-14);
        QVERIFY(relDev(D(0, 3), std::pow(2.0, 0.01) * 1e-4 * f) < 1e-12);
    }
    // The spectra and copies of the first ten.
    const arma::mat C = arma::join_cols(G, G.rows(0, 9)) * 3.7;
    for (int code = 0; code < 16; ++code) {
        arma::mat D;
        QVERIFY2(Gfun::pdist(C, {}, D, Distance_Type(code), 3, 0, ctx) == ResultOk, qPrintable(msg));
        for (arma::uword i = 0; i < 10; ++i)
            QVERIFY2(D(i, 60 + i) == 0.0,
                     qPrintable(QStringLiteral("code %1, sample %2: %3").arg(code).arg(i).arg(D(i, 60 + i))));
        QVERIFY2(D.min() >= 0.0, qPrintable(QStringLiteral("code %1: %2").arg(code).arg(D.min())));
    }
}

// The standardized Euclidean and Mahalanobis distances of new samples to
// training samples weigh the variables by the training samples alone: as
// written out from their variances or covariance, at any magnitude of the
// data, for more samples than variables with a constant variable (left
// out; the covariance has no inverse) and for fewer samples than
// variables. A new sample equal to a training sample (the last one) is at
// exactly 0 from it, and the training samples among themselves are at
// pdist's distances.
namespace {

struct MetricSets
{
    arma::mat R, Q;
    arma::uword twin;   // the training sample the last new one copies
};

MetricSets metricSets(bool wide)
{
    arma::arma_rng::set_seed(23);
    MetricSets s;
    if (wide) {
        s.R = arma::randn(8, 20) + 3.0;
        s.twin = 2;
        s.Q = arma::join_cols(arma::randn(5, 20), s.R.row(s.twin));
    } else {
        const arma::mat mix = arma::randu(5, 5) + arma::eye(5, 5);
        s.R = arma::join_rows(arma::randn(30, 5) * mix, arma::mat(30, 1, arma::fill::value(-1.5)));
        s.twin = 4;
        s.Q = arma::join_cols(arma::join_rows(arma::randn(6, 5) * mix * 2.0, arma::mat(6, 1, arma::fill::value(0.5))),
                              s.R.row(s.twin));
    }
    return s;
}

} // namespace

void TestPdistSelection::distancesUnderTheTrainingMetric_data()
{
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("code");
    QTest::addColumn<double>("factor");
    for (const int code : {int(Gfun::StandardizedEuclidean), int(Gfun::Mahalanobis)})
        for (const double f : {1.0, 1e200, 1e-200})
            for (const bool wide : {false, true})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2, x %3")
                                             .arg(code == Gfun::Mahalanobis ? QStringLiteral("Mahalanobis")
                                                                            : QStringLiteral("standardized"))
                                             .arg(wide ? QStringLiteral("8 x 20") : QStringLiteral("30 x 6"))
                                             .arg(f)))
                    << wide << code << f;
}

void TestPdistSelection::distancesUnderTheTrainingMetric()
{
    QFETCH(bool, wide);
    QFETCH(int, code);
    QFETCH(double, factor);
    const MetricSets set = metricSets(wide);
    const arma::mat& R = set.R;
    const arma::mat& Q = set.Q;
    const auto type = Distance_Type(code);
    const bool mahalanobis = type == Gfun::Mahalanobis;
    QString msg;
    const ComputeContext ctx{2, nullptr, &msg};
    Gfun::DistanceMetric metric;
    QVERIFY2(Gfun::distanceMetric(R * factor, type, metric, ctx) == ResultOk, qPrintable(msg));
    arma::mat D;
    QVERIFY2(Gfun::crossDistances(Q * factor, R * factor, type, 2, metric, D, ctx) == ResultOk, qPrintable(msg));
    const double dev = TestSupport::relDev(D, TestSupport::metricDistances(Q, R, R, mahalanobis));
    QVERIFY2(dev <= 1e-12, qPrintable(QString::number(dev)));
    QCOMPARE(D(Q.n_rows - 1, set.twin), 0.0);
    arma::mat self, own;
    QVERIFY2(Gfun::crossDistances(R * factor, R * factor, type, 2, metric, self, ctx) == ResultOk, qPrintable(msg));
    QVERIFY2(Gfun::pdist(R * factor, {}, own, type, 2, 0, ctx) == ResultOk, qPrintable(msg));
    QVERIFY(TestSupport::relDev(self, own) <= 1e-14);
    const double ownDev = TestSupport::relDev(own, TestSupport::metricDistances(R, R, R, mahalanobis));
    QVERIFY2(ownDev <= 1e-12, qPrintable(QString::number(ownDev)));
}

// A metric of another measure or size, or none, is refused; new samples so
// far beyond the training samples' magnitude that their whitened values
// leave the range of a double are refused with the magnitude message.
void TestPdistSelection::trainingMetricRefusals()
{
    arma::arma_rng::set_seed(29);
    const arma::mat R = arma::randn(12, 4);
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    Gfun::DistanceMetric standardized, mahalanobis;
    QCOMPARE(Gfun::distanceMetric(R, Gfun::StandardizedEuclidean, standardized, ctx), ResultOk);
    QCOMPARE(Gfun::distanceMetric(R, Gfun::Mahalanobis, mahalanobis, ctx), ResultOk);
    QCOMPARE(Gfun::distanceMetric(R, Gfun::CityBlock, mahalanobis, ctx), ResultError);
    QCOMPARE(Gfun::distanceMetric(R.row(0), Gfun::Mahalanobis, mahalanobis, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("at least 2 samples")));
    arma::mat D(1, 1, arma::fill::value(7.0));
    QCOMPARE(Gfun::crossDistances(R, R, Gfun::Mahalanobis, 2, standardized, D, ctx), ResultError);
    QCOMPARE(Gfun::crossDistances(R, R, Gfun::StandardizedEuclidean, 2, Gfun::DistanceMetric(), D, ctx), ResultError);
    QCOMPARE(Gfun::crossDistances(R.cols(0, 2), R.cols(0, 2), Gfun::Mahalanobis, 2, mahalanobis, D, ctx), ResultError);
    QCOMPARE(D(0, 0), 7.0);
    Gfun::DistanceMetric tiny;
    QCOMPARE(Gfun::distanceMetric(R * 1e-300, Gfun::Mahalanobis, tiny, ctx), ResultOk);
    QCOMPARE(Gfun::crossDistances(R * 1e300, R * 1e-300, Gfun::Mahalanobis, 2, tiny, D, ctx), ResultError);
    QCOMPARE(msg, ModelStats::magnitudeMessage());
}

void TestPdistSelection::kennardStoneTieRules()
{
    const arma::Col<int> ones4(4, arma::fill::ones);
    arma::Col<unsigned int> order;
    // values 0, 10, 4, 6: first pair (0, 1), larger index first; 2 and 3 tie
    // at a nearest distance of 4, the smaller index wins.
    QCOMPARE(kennardStoneSelect(order, arma::mat(arma::vec{0, 10, 4, 6}), ones4, Gfun::Euclidean, 1, 1), 0);
    QCOMPARE(arma::conv_to<std::vector<unsigned int>>::from(order), (std::vector<unsigned int>{1, 0, 2, 3}));
    // (0,0), (5,0), (4,3): D(0,1) = D(0,2) = 5, the first pair in scan order wins.
    QCOMPARE(kennardStoneSelect(order, arma::mat{{0, 0}, {5, 0}, {4, 3}}, arma::Col<int>(3, arma::fill::ones),
                                Gfun::Euclidean, 1, 1),
             0);
    QCOMPARE(arma::conv_to<std::vector<unsigned int>>::from(order), (std::vector<unsigned int>{1, 0, 2}));
    // two samples
    QCOMPARE(kennardStoneSelect(order, arma::mat(arma::vec{1.0, 2.0}), arma::Col<int>(2, arma::fill::ones), Gfun::Euclidean, 1, 1),
             0);
    QCOMPARE(arma::conv_to<std::vector<unsigned int>>::from(order), (std::vector<unsigned int>{1, 0}));
    // duplicates of selected samples (minimum distance 0) come last, smallest index first
    QCOMPARE(kennardStoneSelect(order, arma::mat(arma::vec{0, 10, 0, 10, 5}), arma::Col<int>(5, arma::fill::ones),
                                Gfun::Euclidean, 1, 1),
             0);
    QCOMPARE(arma::conv_to<std::vector<unsigned int>>::from(order), (std::vector<unsigned int>{1, 0, 4, 2, 3}));
    // every order is a permutation of all samples
    arma::mat G;
    QVERIFY(TestSupport::loadGasolineSpectra(G));
    QCOMPARE(kennardStoneSelect(order, G, arma::Col<int>(60, arma::fill::ones), Gfun::Mahalanobis, 1, 1), 0);
    QCOMPARE(order.n_elem, arma::uword(60));
    QCOMPARE(arma::accu(arma::sort(order) - arma::regspace<arma::Col<unsigned int>>(0, 59)), 0u);
}

namespace {

// The Kennard-Stone rule written out on a finished distance matrix (the
// steps of SampleSelection.h).
std::vector<unsigned int> plainKennardStone(const arma::mat& D)
{
    const arma::uword n = D.n_rows;
    double best = 0.0;
    arma::uword bi = 0, bj = 0;
    for (arma::uword i = 0; i + 1 < n; ++i)
        for (arma::uword j = i + 1; j < n; ++j)
            if (D(i, j) > best) {
                best = D(i, j);
                bi = i;
                bj = j;
            }
    std::vector<unsigned int> order{unsigned(bj), unsigned(bi)};
    std::vector<bool> taken(n, false);
    taken[bi] = taken[bj] = true;
    while (order.size() < n) {
        arma::uword s = n;
        double value = 0.0;
        for (arma::uword r = 0; r < n; ++r) {
            if (taken[r])
                continue;
            double nearest = INFINITY;
            for (const unsigned int t : order)
                nearest = std::min(nearest, D(t, r));
            if (s == n)
                s = r;   // the first remaining sample, until one lies farther
            if (nearest > value) {
                value = nearest;
                s = r;
            }
        }
        order.push_back(unsigned(s));
        taken[s] = true;
    }
    return order;
}

} // namespace

void TestPdistSelection::kennardStoneOrdersAsTheDistanceMatrix()
{
    // The order is the one of the distance matrix, ties and near-ties
    // included, on the spectra of the test sets and on sets made to tie:
    // duplicated samples, points of an integer grid, samples a few ulps
    // apart, clusters far apart, all samples at one distance, spectra on a
    // large offset.
    arma::mat gasoline;
    QVERIFY(TestSupport::loadGasolineSpectra(gasoline));
    const TestSupport::NirSet tecator = TestSupport::readNirSet(QStringLiteral("tecator.csv"));
    const TestSupport::NirSet yarn = TestSupport::readNirSet(QStringLiteral("yarn.csv"));
    QVERIFY(!tecator.isEmpty() && !yarn.isEmpty());
    arma::mat grid(0, 3);
    for (int a = 0; a < 6; ++a)
        for (int b = 0; b < 6; ++b)
            for (int c = 0; c < 3; ++c)
                grid.insert_rows(grid.n_rows, arma::rowvec{double(a), double(b), double(c)});
    arma::arma_rng::set_seed(11);
    arma::mat close = arma::repmat(arma::randn(1, 50), 40, 1);
    close.each_col() += arma::regspace(0, 39) * 1e-12;
    close(7, 3) = std::nextafter(close(7, 3), 1e9);
    // Two clusters far apart: the samples' distances within a cluster are
    // a millionth of their lengths.
    arma::mat clusters = 1e-3 * arma::randn(60, 20);
    clusters.col(0) += arma::join_cols(arma::vec(30, arma::fill::value(1e4)), arma::vec(30, arma::fill::value(-1e4)));
    const std::vector<std::pair<const char*, arma::mat>> sets = {
        {"gasoline", gasoline},
        {"tecator", tecator.values.cols(3, tecator.values.n_cols - 1)},
        {"yarn", yarn.values.cols(2, yarn.values.n_cols - 1)},
        {"gasoline on an offset of 1e4", gasoline + 1e4},
        {"duplicated samples", arma::join_cols(gasoline.rows(0, 29), gasoline.rows(10, 39))},
        {"integer grid", grid},
        {"samples ulps apart", close},
        {"two clusters far apart", clusters},
        {"all at one distance", arma::mat(60, 60, arma::fill::eye)},
    };
    for (const auto& [name, X] : sets)
        for (const Distance_Type code : {Gfun::Euclidean, Gfun::SquaredEuclidean})
            for (const int threads : {1, 3}) {
                const QString what = QStringLiteral("%1, code %2, %3 threads").arg(QLatin1String(name)).arg(int(code)).arg(threads);
                arma::mat D;
                QCOMPARE(Gfun::pdist(X, arma::Col<int>(), D, code, 2, 1), ResultOk);
                arma::Col<unsigned int> order;
                QString msg;
                QVERIFY2(kennardStoneSelect(order, X, arma::Col<int>(), code, 2, 1, ComputeContext{threads, nullptr, &msg})
                             == ResultOk,
                         qPrintable(what + QStringLiteral(": ") + msg));
                QVERIFY2(arma::conv_to<std::vector<unsigned int>>::from(order) == plainKennardStone(D), qPrintable(what));
                // At any magnitude the same order, where the squared
                // distances (or the distances) leave the range of a double.
                for (const double f : {0x1p700, 0x1p-700}) {
                    arma::Col<unsigned int> scaled;
                    QVERIFY2(kennardStoneSelect(scaled, X * f, arma::Col<int>(), code, 2, 1, ComputeContext{threads})
                                 == ResultOk,
                             qPrintable(what));
                    QVERIFY2(arma::all(scaled == order), qPrintable(what));
                }
            }
}

void TestPdistSelection::kennardStoneFailures()
{
    const arma::Col<unsigned int> before = {7, 7, 7};
    arma::Col<unsigned int> order = before;
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    auto unchanged = [&] { return arma::all(order == before); };
    QCOMPARE(kennardStoneSelect(order, arma::mat{{1, 2}}, arma::Col<int>(1, arma::fill::ones), Gfun::Euclidean, 1, 1, ctx), -2);
    QVERIFY(unchanged());
    QCOMPARE(kennardStoneSelect(order, arma::mat(3, 0), arma::Col<int>(3, arma::fill::ones), Gfun::Euclidean, 1, 1, ctx), -2);
    QVERIFY(unchanged());
    // no two samples differ: no first pair
    QCOMPARE(kennardStoneSelect(order, arma::mat(4, 3, arma::fill::value(2.0)), arma::Col<int>(4, arma::fill::ones),
                                Gfun::Euclidean, 1, 1, ctx),
             ResultError);
    QVERIFY(unchanged());
    QVERIFY(msg.contains(QLatin1String("No two samples differ")));
    // undefined distances (constant rows under correlation)
    QCOMPARE(kennardStoneSelect(order, arma::mat{{1, 1, 1}, {1, 2, 3}, {3, 1, 2}}, arma::Col<int>(3, arma::fill::ones),
                                Gfun::Correlation, 1, 1, ctx),
             ResultError);
    QVERIFY(unchanged());
    // the distance routine's own failure is passed on
    QCOMPARE(kennardStoneSelect(order, arma::mat{{1, 2}, {3, 4}}, arma::Col<int>(2, arma::fill::ones), Gfun::Minkowski,
                                -1, 1, ctx),
             ResultError);
    QVERIFY(msg.contains(QLatin1String("P is -1")));
    QVERIFY(unchanged());
}

void TestPdistSelection::spxy()
{
    // X alone would start with samples 0 and 3; y pulls 1 and 2 apart.
    const arma::mat X(arma::vec{0.0, 1.0, 2.0, 3.0});
    const arma::mat y(arma::vec{0.0, 10.0, -10.0, 0.0});
    const arma::Col<int> ones(4, arma::fill::ones);
    arma::Col<unsigned int> order;
    QCOMPARE(spxySelect(order, X, y, ones, Gfun::Euclidean, 1, 1), 0);
    // D = Dx/3 + Dy/20: D(1,2) = 1/3 + 1 is the largest pair
    QCOMPARE(arma::conv_to<std::vector<unsigned int>>::from(order), (std::vector<unsigned int>{2, 1, 0, 3}));
    // y distances are Euclidean whatever the X code and P: with y scaled the order holds
    arma::Col<unsigned int> again;
    QCOMPARE(spxySelect(again, X, y * 3.0, ones, Gfun::Minkowski, 5, 1), 0);
    QVERIFY(arma::all(again == order));

    const arma::Col<unsigned int> before = {9};
    order = before;
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    QCOMPARE(spxySelect(order, X, y.rows(0, 2), ones, Gfun::Euclidean, 1, 1, ctx), -2);
    QCOMPARE(spxySelect(order, X, arma::mat(4, 0), ones, Gfun::Euclidean, 1, 1, ctx), -2);
    // all y equal: max(Dy) = 0 would divide by zero
    QCOMPARE(spxySelect(order, X, arma::mat(4, 1, arma::fill::value(5.0)), ones, Gfun::Euclidean, 1, 1, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("y")));
    QCOMPARE(spxySelect(order, arma::mat(4, 2, arma::fill::ones), y, ones, Gfun::Euclidean, 1, 1, ctx), ResultError);
    QVERIFY(arma::all(order == before));
}

void TestPdistSelection::randomOrderIsSeeded()
{
    arma::Col<unsigned int> a, b, c;
    QCOMPARE(randomPartitionOrder(a, 500, 42), 0);
    QCOMPARE(randomPartitionOrder(b, 500, 42), 0);
    QCOMPARE(randomPartitionOrder(c, 500, 43), 0);
    QVERIFY(arma::all(a == b));
    QVERIFY(arma::any(a != c));
    QCOMPARE(arma::accu(arma::sort(a) - arma::regspace<arma::Col<unsigned int>>(0, 499)), 0u);
    QCOMPARE(randomPartitionOrder(a, 0, 1), 0);
    QCOMPARE(a.n_elem, arma::uword(0));
    QCOMPARE(randomPartitionOrder(a, -1, 1), int(ResultError));
}

QTEST_GUILESS_MAIN(TestPdistSelection)
#include "test_pdist_selection.moc"
