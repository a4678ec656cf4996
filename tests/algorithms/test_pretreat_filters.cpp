// Smoothing filters and derivatives: Savitzky-Golay and the Whittaker
// smoother against scipy, the window filters and Norris derivatives on cases
// with known answers, and the refusal of bad parameters.
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <tuple>

#include "support/NirSets.h"
#include "support/ReferenceFixture.h"
#include "support/Tolerance.h"
#include "algorithms/pretreat/Derivative.h"
#include "algorithms/pretreat/RowKernels.h"
#include "algorithms/pretreat/Smoothing.h"
#include "algorithms/pretreat/WindowFilter.h"

using namespace KVB;
using namespace KVB::CDataPretreat;

// One routine run on a matrix, for the table of bad parameters.
using Run = std::function<Result(const arma::mat&, arma::mat&, const ComputeContext&)>;
Q_DECLARE_METATYPE(Run)

class TestPretreatFilters : public QObject
{
    Q_OBJECT
private slots:
    void savitzkyGolayMatchesScipy();
    void savitzkyGolayAsymmetricWindowsArePolynomialExact();
    void whittakerMatchesScipy();
    void threadsAndBlocksGiveTheSameResult();
    void vectorKernelsSumAsThePlainLoop_data();
    void vectorKernelsSumAsThePlainLoop();
    void wideMatricesAreSummedAndScreenedAcrossTheirWidth();
    void windowFiltersAtTheEnds();
    void gapDerivativesArePolynomialExact_data();
    void gapDerivativesArePolynomialExact();
    void differences();
    void badParameters_data();
    void badParameters();
};

void TestPretreatFilters::savitzkyGolayMatchesScipy()
{
    arma::mat X;
    QVERIFY(TestSupport::loadGasolineSpectra(X));
    const auto lines = TestSupport::readFixtureLines(QStringLiteral("savgol_gasoline.txt"));
    QVERIFY(lines.size() >= 30);
    // (window, order, deriv) -> reference rows
    std::map<std::tuple<int, int, int>, arma::mat> refs;
    for (const QStringList& l : lines) {
        arma::mat& m = refs[std::make_tuple(l[0].toInt(), l[1].toInt(), l[2].toInt())];
        m.insert_rows(m.n_rows, TestSupport::fixtureNumbers(l, 4));
    }
    for (const auto& [key, ref] : refs) {
        const auto [window, order, deriv] = key;
        const int half = (window - 1) / 2;
        arma::mat out;
        QString msg;
        const Result r = SavitzkyGolay(X.rows(0, ref.n_rows - 1), SavitzkyGolayParameters{half, half, order, deriv}, out,
                                       ComputeContext{2, nullptr, &msg});
        QVERIFY2(r == ResultOk, qPrintable(msg));
        const arma::uword p = out.n_cols;
        const double interior = TestSupport::maxAbsDiff(out.cols(half, p - 1 - half), ref.cols(half, p - 1 - half));
        const double ends = std::max(TestSupport::maxAbsDiff(out.cols(0, half - 1), ref.cols(0, half - 1)),
                                     TestSupport::maxAbsDiff(out.cols(p - half, p - 1), ref.cols(p - half, p - 1)));
        qInfo("SG window %d order %d deriv %d: max |ours - scipy| interior %.3g, ends %.3g", window, order, deriv,
              interior, ends);
        QVERIFY2(interior <= 1e-10, qPrintable(QString::number(interior)));
        // Our end rule (the window shifted inward) is scipy's mode='interp'.
        QVERIFY2(ends <= 1e-10, qPrintable(QString::number(ends)));
    }
}

void TestPretreatFilters::savitzkyGolayAsymmetricWindowsArePolynomialExact()
{
    // A cubic is reproduced exactly by a cubic fit, whatever the window and
    // wherever the point sits in it (ends included); its derivatives too.
    const int p = 40;
    arma::mat X(2, p);
    arma::mat d1(2, p), d2(2, p);
    for (int j = 0; j < p; ++j) {
        const double t = j;
        X(0, j) = 0.5 - 0.3 * t + 0.02 * t * t - 0.001 * t * t * t;
        d1(0, j) = -0.3 + 0.04 * t - 0.003 * t * t;
        d2(0, j) = 0.04 - 0.006 * t;
        X(1, j) = 2.0 * X(0, j) + 1.0;
        d1(1, j) = 2.0 * d1(0, j);
        d2(1, j) = 2.0 * d2(0, j);
    }
    for (auto [left, right] : {std::pair{2, 5}, std::pair{6, 1}, std::pair{0, 4}, std::pair{3, 3}}) {
        for (int deriv = 0; deriv <= 2; ++deriv) {
            arma::mat out;
            QCOMPARE(SavitzkyGolay(X, SavitzkyGolayParameters{left, right, 3, deriv}, out), ResultOk);
            const arma::mat& expected = deriv == 0 ? X : deriv == 1 ? d1 : d2;
            QVERIFY2(TestSupport::maxAbsDiff(out, expected) < 1e-11,
                     qPrintable(QStringLiteral("left %1 right %2 deriv %3: %4")
                                    .arg(left).arg(right).arg(deriv).arg(TestSupport::maxAbsDiff(out, expected))));
        }
    }
    // Smoothing in place (out is X).
    arma::mat Y = X;
    QCOMPARE(SavitzkyGolay(Y, SavitzkyGolayParameters{3, 3, 3, 0}, Y), ResultOk);
    QVERIFY(TestSupport::maxAbsDiff(Y, X) < 1e-11);
}

void TestPretreatFilters::whittakerMatchesScipy()
{
    arma::mat X;
    QVERIFY(TestSupport::loadGasolineSpectra(X));
    const auto lines = TestSupport::readFixtureLines(QStringLiteral("whittaker_gasoline.txt"));
    QCOMPARE(int(lines.size()), 9);
    double worst = 0.0;
    for (const QStringList& l : lines) {
        const double lambda = l[0].toDouble();
        const int order = l[1].toInt(), row = l[2].toInt();
        arma::mat out;
        QCOMPARE(Smoothing_Whittaker(X.rows(row, row), WhittakerParameters{lambda, order}, out), ResultOk);
        const double d = TestSupport::maxAbsDiff(out, TestSupport::fixtureNumbers(l, 3));
        worst = std::max(worst, d);
        QVERIFY2(d < 1e-9, qPrintable(QStringLiteral("lambda %1 order %2: %3").arg(lambda).arg(order).arg(d)));
    }
    qInfo("Whittaker: max |ours - scipy spsolve| %.3g", worst);
}

void TestPretreatFilters::threadsAndBlocksGiveTheSameResult()
{
    // Many rows are cut into blocks that run on several threads; every
    // element is computed the same way, so the results are identical. Odd
    // and even row counts cover aligned and unaligned columns.
    arma::mat G;
    QVERIFY(TestSupport::loadGasolineSpectra(G));
    for (arma::uword rows : {3000u, 3001u}) {
        arma::mat X(rows, G.n_cols);
        for (arma::uword r = 0; r < rows; ++r)
            X.row(r) = G.row(r % G.n_rows) * (1.0 + 1e-3 * double(r));
        arma::mat one, many;
        QCOMPARE(SavitzkyGolay(X, SavitzkyGolayParameters{7, 7, 2, 1}, one, ComputeContext{1}), ResultOk);
        QCOMPARE(SavitzkyGolay(X, SavitzkyGolayParameters{7, 7, 2, 1}, many, ComputeContext{5}), ResultOk);
        QCOMPARE(TestSupport::maxAbsDiff(one, many), 0.0);
        QCOMPARE(Derivative_GapSegment(X, GapSegmentParameters{3, 3, 2}, one, nullptr, ComputeContext{1}), ResultOk);
        QCOMPARE(Derivative_GapSegment(X, GapSegmentParameters{3, 3, 2}, many, nullptr, ComputeContext{5}), ResultOk);
        QCOMPARE(TestSupport::maxAbsDiff(one, many), 0.0);
        QCOMPARE(Smoothing_Whittaker(X, WhittakerParameters{50.0, 2}, one, ComputeContext{1}), ResultOk);
        QCOMPARE(Smoothing_Whittaker(X, WhittakerParameters{50.0, 2}, many, ComputeContext{5}), ResultOk);
        QCOMPARE(TestSupport::maxAbsDiff(one, many), 0.0);
        // a result written into a matrix of the right size (no new buffer) is the same too
        arma::mat reused(arma::size(X), arma::fill::value(-1.0));
        QCOMPARE(SavitzkyGolay(X, SavitzkyGolayParameters{7, 7, 2, 1}, reused, ComputeContext{3}), ResultOk);
        QCOMPARE(SavitzkyGolay(X, SavitzkyGolayParameters{7, 7, 2, 1}, one, ComputeContext{1}), ResultOk);
        QCOMPARE(TestSupport::maxAbsDiff(one, reused), 0.0);
    }
}

void TestPretreatFilters::vectorKernelsSumAsThePlainLoop_data()
{
    // Window lengths on either side of four taps (the two ways a window
    // starts its sum), on odd numbers of rows so that the vector loops
    // start and end off their alignment.
    QTest::addColumn<int>("taps");
    QTest::addColumn<int>("rows");
    QTest::newRow("2 taps, 37 rows") << 2 << 37;
    QTest::newRow("4 taps, 9 rows") << 4 << 9;
    QTest::newRow("5 taps, 61 rows") << 5 << 61;
    QTest::newRow("15 taps, 3 rows") << 15 << 3;
}

void TestPretreatFilters::vectorKernelsSumAsThePlainLoop()
{
    // The kernels run in the widest vector unit present; their results are
    // those of the loop written out, bit for bit, whatever that unit is.
    QFETCH(int, taps);
    QFETCH(int, rows);
    arma::arma_rng::set_seed(3);
    const arma::mat X = arma::randn(arma::uword(rows), 40) * 100.0;
    const arma::vec w = arma::randn(arma::uword(taps));
    arma::mat Y(X.n_rows, X.n_cols - w.n_elem + 1);
    std::atomic<bool> nonFinite{false};
    WindowFilter::valid(X, w, Y, 2, &nonFinite);
    QVERIFY(!nonFinite);
    for (arma::uword j = 0; j < Y.n_cols; ++j)
        for (arma::uword r = 0; r < Y.n_rows; ++r) {
            double s = taps <= 4 ? 0.0 + w[0] * X(r, j) : w[0] * X(r, j);
            for (arma::uword k = 1; k < w.n_elem; ++k)
                s = s + w[k] * X(r, j + k);
            QVERIFY2(Y(r, j) == s, qPrintable(QStringLiteral("(%1, %2)").arg(r).arg(j)));
        }
    // A value that is not finite, in the last column, is seen on the way.
    arma::mat bad = X;
    bad(arma::uword(rows) - 1, bad.n_cols - 1) = std::nan("");
    WindowFilter::valid(bad, w, Y, 2, &nonFinite);
    QVERIFY(nonFinite);
    // So is one in the first column, in a column only the last tap of a
    // window loads, and in the vector part of a column as in its ends.
    const double inf = std::numeric_limits<double>::infinity();
    const struct { arma::uword row, col; double value; } cells[] = {
        {0, 0, -inf}, {arma::uword(rows) / 2, 20, inf}, {arma::uword(rows) - 1, 39 - arma::uword(taps) / 2, std::nan("")}};
    for (const auto& cell : cells) {
        arma::mat one = X;
        one(cell.row, cell.col) = cell.value;
        std::atomic<bool> seen{false};
        WindowFilter::valid(one, w, Y, 1, &seen);
        QVERIFY2(seen, qPrintable(QStringLiteral("(%1, %2)").arg(cell.row).arg(cell.col)));
    }

    // (x - a) f row by row, from every start of a vector register.
    arma::vec a = arma::randn(arma::uword(rows) + 8), f = arma::randn(arma::uword(rows) + 8);
    arma::vec y(arma::uword(rows) + 8);
    for (arma::uword start = 0; start < 8; ++start) {
        subtractScale(y.memptr() + start, X.colptr(0), a.memptr(), f.memptr(), arma::uword(rows));
        for (arma::uword r = 0; r < arma::uword(rows); ++r)
            QVERIFY(y[start + r] == (X(r, 0) - a[r]) * f[r]);
    }
}

void TestPretreatFilters::wideMatricesAreSummedAndScreenedAcrossTheirWidth()
{
    // The filters write their output a panel of columns at a time (2 MB of
    // output at least: 4,096 columns of 64 rows here), the threads taking
    // panels or parts of their rows. Every column is the plain loop's sum,
    // and a value that is not finite is seen in the columns on either side
    // of each panel's edge, by a plain convolution as by a Savitzky-Golay
    // filter with its own windows at the ends.
    arma::arma_rng::set_seed(5);
    const arma::uword rows = 64, cols = 9000;
    const arma::mat X = arma::randn(rows, cols);
    const arma::vec w = arma::randn(3);
    arma::mat Y(rows, cols - 2), out;
    for (const int threads : {1, 3}) {
        std::atomic<bool> nonFinite{false};
        WindowFilter::valid(X, w, Y, threads, &nonFinite);
        QVERIFY(!nonFinite);
        arma::uword wrong = 0;
        for (arma::uword j = 0; j < Y.n_cols; ++j)
            for (arma::uword r = 0; r < rows; ++r)
                wrong += Y(r, j) != ((0.0 + w[0] * X(r, j)) + w[1] * X(r, j + 1)) + w[2] * X(r, j + 2);
        QCOMPARE(wrong, arma::uword(0));
        for (const arma::uword col : {0u, 1u, 4094u, 4095u, 4096u, 4097u, 4098u, 8190u, 8191u, 8192u, 8193u, 8999u}) {
            arma::mat bad = X;
            bad(rows / 2, col) = std::nan("");
            std::atomic<bool> seen{false};
            WindowFilter::valid(bad, w, Y, threads, &seen);
            QVERIFY2(seen, qPrintable(QStringLiteral("column %1, %2 threads").arg(col).arg(threads)));
            QCOMPARE(SavitzkyGolay(bad, SavitzkyGolayParameters{7, 7, 2, 0}, out, ComputeContext{threads}), ResultError);
        }
    }
}

void TestPretreatFilters::windowFiltersAtTheEnds()
{
    // Near the ends the moving average, the Gaussian and the median use the
    // part of the window inside the row.
    const arma::mat x = {{1, 2, 3, 10, 5}};
    arma::mat out;
    QCOMPARE(Smoothing_MovingAverage(x, MovingAverageParameters{1, 1}, out), ResultOk);
    QVERIFY(TestSupport::maxAbsDiff(out, arma::mat{{1.5, 2, 5, 6, 7.5}}) < 1e-14);
    QCOMPARE(Smoothing_MovingAverage(x, MovingAverageParameters{0, 2}, out), ResultOk);
    QVERIFY(TestSupport::maxAbsDiff(out, arma::mat{{2, 5, 6, 7.5, 5}}) < 1e-14);
    // A window longer than the row is the mean of the row everywhere.
    QCOMPARE(Smoothing_MovingAverage(x, MovingAverageParameters{1000000, 1000000}, out), ResultOk);
    QVERIFY(TestSupport::maxAbsDiff(out, arma::mat(1, 5, arma::fill::value(4.2))) < 1e-14);

    QCOMPARE(Smoothing_Median(x, MedianFilterParameters{1, 1}, out), ResultOk);
    QVERIFY(TestSupport::maxAbsDiff(out, arma::mat{{1.5, 2, 3, 5, 7.5}}) < 1e-14);
    QCOMPARE(Smoothing_Median(x, MedianFilterParameters{2, 2}, out), ResultOk);
    QVERIFY(TestSupport::maxAbsDiff(out, arma::mat{{2, 2.5, 3, 4, 5}}) < 1e-14);

    const double g = std::exp(-0.5);   // sigma 1, offsets -1 and 1
    QCOMPARE(Smoothing_Gaussian(x, GaussianFilterParameters{1, 1, 1.0}, out), ResultOk);
    const arma::mat expected = {{(1 + 2 * g) / (1 + g), (g + 2 + 3 * g) / (1 + 2 * g), (2 * g + 3 + 10 * g) / (1 + 2 * g),
                                 (3 * g + 10 + 5 * g) / (1 + 2 * g), (10 * g + 5) / (1 + g)}};
    QVERIFY(TestSupport::maxAbsDiff(out, expected) < 1e-14);

    // Zero windows leave the data as they are.
    QCOMPARE(Smoothing_Gaussian(x, GaussianFilterParameters{0, 0, 3.0}, out), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(out, x), 0.0);
}

void TestPretreatFilters::gapDerivativesArePolynomialExact_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("order");
    QTest::newRow("gap 1, order 1 (central difference)") << 1 << 1 << 1;
    QTest::newRow("gap 7, order 2") << 1 << 7 << 2;
    QTest::newRow("gap 4, order 2") << 1 << 4 << 2;
    QTest::newRow("gap 3, order 3") << 1 << 3 << 3;
    QTest::newRow("gap 2, order 4") << 1 << 2 << 4;
    QTest::newRow("segment 5, gap 3, order 1") << 5 << 3 << 1;
    QTest::newRow("segment 4, gap 5, order 1") << 4 << 5 << 1;
    QTest::newRow("segment 7, gap 7, order 2") << 7 << 7 << 2;
    QTest::newRow("segment 3, gap 1, order 3") << 3 << 1 << 3;
    QTest::newRow("segment 3, gap 2, order 4") << 3 << 2 << 4;
}

void TestPretreatFilters::gapDerivativesArePolynomialExact()
{
    QFETCH(int, segment);
    QFETCH(int, gap);
    QFETCH(int, order);
    // x_j = 0.7 t^m + 0.2 t^(m-1) - 3, t = j / 10: the m-th derivative with
    // respect to j is 0.7 m! / 10^m everywhere.
    const int p = 80;
    arma::mat X(1, p);
    for (int j = 0; j < p; ++j) {
        const double t = j / 10.0;
        X(0, j) = 0.7 * std::pow(t, order) + 0.2 * std::pow(t, order - 1) - 3.0;
    }
    double expected = 0.7 / std::pow(10.0, order);
    for (int k = 2; k <= order; ++k)
        expected *= k;
    arma::mat out;
    int first = -1;
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    const Result r = segment == 1 ? Derivative_Gap(X, GapParameters{gap, order}, out, &first, ctx)
                                  : Derivative_GapSegment(X, GapSegmentParameters{segment, gap, order}, out, &first, ctx);
    QVERIFY2(r == ResultOk, qPrintable(msg));
    const int span = (order + 1) * segment + order * gap;
    QCOMPARE(int(out.n_cols), p - span + 1);
    QCOMPARE(first, (span - 1) / 2);
    QVERIFY2(arma::abs(out - expected).max() < 1e-9 * std::max(1.0, std::abs(expected)),
             qPrintable(QStringLiteral("%1 vs %2").arg(out.max()).arg(expected)));
}

void TestPretreatFilters::differences()
{
    const arma::mat x = {{1, 4, 9, 16, 25}, {0, 1, 0, 1, 0}};
    arma::mat out;
    int first = -1;
    QCOMPARE(Derivative_Difference(x, DifferenceParameters{1}, out, &first), ResultOk);
    QCOMPARE(first, 0);
    QCOMPARE(TestSupport::maxAbsDiff(out, arma::mat{{3, 5, 7, 9}, {1, -1, 1, -1}}), 0.0);
    QCOMPARE(Derivative_Difference(x, DifferenceParameters{2}, out, &first), ResultOk);
    QCOMPARE(first, 1);
    QCOMPARE(TestSupport::maxAbsDiff(out, arma::mat{{2, 2, 2}, {-2, 2, -2}}), 0.0);
    QCOMPARE(Derivative_Difference(x, DifferenceParameters{4}, out, &first), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(out, arma::mat(arma::vec{0.0, -8.0})), 0.0);
}

void TestPretreatFilters::badParameters_data()
{
    // Each case runs one routine on a 3 x 10 matrix; it must fail, name the
    // bad value and leave the output untouched.
    QTest::addColumn<Run>("run");
    QTest::addColumn<QString>("mentions");
    QTest::newRow("SG window longer than the row") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return SavitzkyGolay(x, SavitzkyGolayParameters{5, 5, 2, 0}, o, c);
    }) << QStringLiteral("11 points");
    QTest::newRow("SG order not below the window") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return SavitzkyGolay(x, SavitzkyGolayParameters{1, 1, 3, 0}, o, c);
    }) << QStringLiteral("order 3");
    QTest::newRow("SG derivative above the order") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return SavitzkyGolay(x, SavitzkyGolayParameters{3, 3, 2, 3}, o, c);
    }) << QStringLiteral("order 3");
    QTest::newRow("negative window") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Smoothing_MovingAverage(x, MovingAverageParameters{-1, 2}, o, c);
    }) << QStringLiteral("-1");
    QTest::newRow("Gaussian sigma 0") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Smoothing_Gaussian(x, GaussianFilterParameters{2, 2, 0.0}, o, c);
    }) << QStringLiteral("deviation 0");
    QTest::newRow("Whittaker order = variables") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Smoothing_Whittaker(x, WhittakerParameters{10.0, 10}, o, c);
    }) << QStringLiteral("order 10");
    QTest::newRow("Whittaker lambda negative") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Smoothing_Whittaker(x, WhittakerParameters{-1.0, 2}, o, c);
    }) << QStringLiteral("-1");
    QTest::newRow("gap even for order 1") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Derivative_Gap(x, GapParameters{2, 1}, o, nullptr, c);
    }) << QStringLiteral("gap size 2 must be odd");
    QTest::newRow("segment even for order 2") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Derivative_GapSegment(x, GapSegmentParameters{2, 1, 2}, o, nullptr, c);
    }) << QStringLiteral("segment size 2 must be odd");
    QTest::newRow("gap derivative order 5") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Derivative_Gap(x, GapParameters{1, 5}, o, nullptr, c);
    }) << QStringLiteral("order 5");
    QTest::newRow("stencil longer than the row") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Derivative_GapSegment(x, GapSegmentParameters{3, 9999999, 1}, o, nullptr, c);
    }) << QStringLiteral("10000005 variables");
    QTest::newRow("difference order = variables") << Run([](const arma::mat& x, arma::mat& o, const ComputeContext& c) {
        return Derivative_Difference(x, DifferenceParameters{10}, o, nullptr, c);
    }) << QStringLiteral("order 10");
    QTest::newRow("empty matrix") << Run([](const arma::mat&, arma::mat& o, const ComputeContext& c) {
        return SavitzkyGolay(arma::mat(0, 10), SavitzkyGolayParameters{}, o, c);
    }) << QStringLiteral("empty");
}

void TestPretreatFilters::badParameters()
{
    QFETCH(Run, run);
    QFETCH(QString, mentions);
    const arma::mat X = arma::randu<arma::mat>(3, 10);
    arma::mat out(1, 1, arma::fill::value(42.0));
    QString msg;
    QCOMPARE(run(X, out, ComputeContext{1, nullptr, &msg}), ResultError);
    QVERIFY2(msg.contains(mentions), qPrintable(msg));
    QCOMPARE(out.n_elem, arma::uword(1));
    QCOMPARE(out[0], 42.0);
}

QTEST_GUILESS_MAIN(TestPretreatFilters)
#include "test_pretreat_filters.moc"
