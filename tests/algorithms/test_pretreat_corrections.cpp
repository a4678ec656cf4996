// Row and column corrections, baselines, alignment and reshaping: the
// identities the definitions promise (SNV, MSC, detrending, OSC), behaviour
// on constructed spectra (airPLS, COW, anchor alignment), known answers for
// the small routines, and refusal of bad input without throwing.
#include <QtTest>

#include <cmath>
#include <functional>

#include "support/NirSets.h"
#include "support/ReferenceFixture.h"
#include "support/Tolerance.h"
#include "algorithms/nr3wrapper.h"
#include "algorithms/pretreat/Alignment.h"
#include "algorithms/pretreat/Baseline.h"
#include "algorithms/pretreat/Calculate.h"
#include "algorithms/pretreat/CenterScale.h"
#include "algorithms/pretreat/Noise.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/OSC.h"
#include "algorithms/pretreat/Reshape.h"

using namespace KVB;
using namespace KVB::CDataPretreat;

using Routine = std::function<Result(const arma::mat&, arma::mat&)>;
// QTest stores the cells of a data table as QVariant, which needs the type registered. The macro
// has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(Routine)

namespace {

// Correlation ignores offset and positive scale, so the COW test measures with it how well peak
// positions agree and nothing else. The rows are transposed to columns so that the points count as
// observations and the result is a single number.
double pearson(const arma::rowvec& a, const arma::rowvec& b)
{
    return arma::as_scalar(arma::cor(a.t(), b.t()));
}

// Sum of Gaussian peaks on a flat line, n points.
arma::rowvec peaks(int n, double shift)
{
    // A positive shift moves the peaks to the right: the first one is highest where j - shift =
    // 90, so at j = 100 for a shift of 10. The outer peaks lie far from both ends, so small shifts
    // push nothing out of the range.
    arma::rowvec x(n);
    for (int j = 0; j < n; ++j) {
        const double t = j - shift;
        x[j] = 0.2 + 3.0 * std::exp(-std::pow(t - 90, 2) / 50.0) + 1.5 * std::exp(-std::pow(t - 150, 2) / 120.0)
               + 2.0 * std::exp(-std::pow(t - 210, 2) / 30.0);
    }
    return x;
}

} // namespace

// Qt Test calls the private slots one by one. A slot ending in _data runs before its namesake and
// fills the table whose rows that namesake fetches. The class has no fields: each test builds or
// loads its own matrices, so no test depends on another having run.
class TestPretreatCorrections : public QObject
{
    Q_OBJECT
private slots:
    void snvRowsHaveMeanZeroAndUnitDeviation();
    void mscRecoversTheReference();
    void normalisations();
    void detrendingRemovesPolynomials();
    void centringAndScaling_data();
    void centringAndScaling();
    void quantileNormalisation();
    void oscRemovesOnlyWhatIsOrthogonalToY();
    void airPlsFollowsARampUnderAPeak();
    void polynomialBaselineAndOffset();
    void cowAlignsAShiftedSpectrum();
    void anchorAlignment();
    void interpolationOntoANewAxis();
    void reduceAverageAndTranspose();
    void noiseIsReproducible();
    void calculations();
    void outputMayBeTheInput_data();
    void outputMayBeTheInput();
    void badInputGivesCodesNotExceptions();
    void cancelledRunsStop();
};

void TestPretreatCorrections::snvRowsHaveMeanZeroAndUnitDeviation()
{
    arma::mat X;
    QVERIFY(TestSupport::loadGasolineSpectra(X));
    // Rows 5 and 6 get a large factor and a large offset, the two effects SNV must cancel. They
    // also show whether the tolerance holds when the numbers are far from the usual size of a
    // spectrum.
    X.row(5) *= 1000.0;
    X.row(6) += 50.0;
    X.row(7).fill(3.0);   // constant: only centred
    arma::mat out;
    QCOMPARE(SNV(X, out, ComputeContext{4}), ResultOk);
    double worstMean = 0.0, worstSd = 0.0;
    // Row 7 is constant, so its deviation after centring is 0 and not 1. It would fail the unit
    // deviation check and is tested separately below.
    for (arma::uword r = 0; r < X.n_rows; ++r) {
        if (r == 7)
            continue;
        worstMean = std::max(worstMean, std::abs(arma::mean(out.row(r))));
        // arma::stddev divides by n - 1 by default, so this also fixes the convention SNV must
        // use. Dividing by n inside the routine would leave a deviation of sqrt(n / (n - 1)), for
        // n of a few hundred about 1e-3 off and far above the limit of 1e-12.
        worstSd = std::max(worstSd, std::abs(arma::stddev(out.row(r)) - 1.0));
    }
    qInfo("SNV: max |row mean| %.3g, max |row sd - 1| %.3g", worstMean, worstSd);
    QVERIFY(worstMean < 1e-12);
    QVERIFY(worstSd < 1e-12);
    // QCOMPARE on doubles uses a relative tolerance, which shrinks to nothing against 0.0. Here
    // and in the other comparisons with 0.0 the match must be exact.
    QCOMPARE(arma::abs(out.row(7)).max(), 0.0);
    // many rows in blocks on several threads: the same numbers as one thread
    arma::mat big = arma::repmat(X, 51, 1);
    // Each row gets its own factor between 1 and 2, so the 51 copies of the set do not repeat the
    // same input numbers.
    big.each_col() %= arma::linspace<arma::vec>(1.0, 2.0, big.n_rows);
    arma::mat one, many;
    QCOMPARE(SNV(big, one, ComputeContext{1}), ResultOk);
    QCOMPARE(SNV(big, many, ComputeContext{6}), ResultOk);
    // Exact equality means that the split into blocks may not change the order in which the values
    // of a row are summed. For MSC below this includes the mean spectrum, which is taken over all
    // rows.
    QCOMPARE(TestSupport::maxAbsDiff(one, many), 0.0);
    QCOMPARE(MSC(big, MSCParameters{}, one, ComputeContext{1}), ResultOk);
    QCOMPARE(MSC(big, MSCParameters{}, many, ComputeContext{6}), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(one, many), 0.0);
}

// Full MSC fits each row as a + b * ref and returns (row - a) / b. Rows built from known a and b
// must therefore come back as ref, up to rounding.
void TestPretreatCorrections::mscRecoversTheReference()
{
    arma::mat G;
    QVERIFY(TestSupport::loadGasolineSpectra(G));
    const arma::rowvec ref = G.row(0);
    // The pair a = 0, b = 1 makes row 2 the reference itself. No b is zero, since the correction
    // divides by it.
    const arma::vec a = {0.3, -0.1, 0.0, 1.2, 0.05};
    const arma::vec b = {0.8, 1.3, 1.0, 0.5, 2.2};
    arma::mat X(5, ref.n_elem);
    for (arma::uword i = 0; i < 5; ++i)
        X.row(i) = a[i] + b[i] * ref;
    arma::mat out;
    // Full MSC against the given reference returns the reference.
    QCOMPARE(MSC(X, MSCParameters{MSCFull, ref}, out), ResultOk);
    double worst = 0.0;
    for (arma::uword i = 0; i < 5; ++i)
        worst = std::max(worst, arma::abs(out.row(i) - ref).max());
    qInfo("MSC of a + b ref: max |result - ref| %.3g", worst);
    QVERIFY(worst < 1e-12);
    // Against the mean spectrum every row becomes that mean spectrum.
    QCOMPARE(MSC(X, MSCParameters{}, out), ResultOk);
    // The mean is itself a line in ref, 0.29 + 1.16 * ref, from the means of a and b. Each row is
    // therefore also an exact line in the mean spectrum, and the fit has no residual.
    const arma::rowvec m = arma::mean(X, 0);
    for (arma::uword i = 0; i < 5; ++i)
        QVERIFY(arma::abs(out.row(i) - m).max() < 1e-12);
    // Common offset and common amplification remove one of the two.
    arma::mat shifted(5, ref.n_elem);
    for (arma::uword i = 0; i < 5; ++i)
        shifted.row(i) = a[i] + ref;
    // The rows differ from ref by an offset only, so a correction that leaves the slope at 1
    // recovers ref fully.
    QCOMPARE(MSC(shifted, MSCParameters{MSCCommonOffset, ref}, out), ResultOk);
    QVERIFY(arma::abs(out.each_row() - ref).max() < 1e-12);
    arma::mat scaled(5, ref.n_elem);
    for (arma::uword i = 0; i < 5; ++i)
        scaled.row(i) = b[i] * ref;
    // Here there is a factor and no offset, so dividing by the slope alone is enough.
    QCOMPARE(MSC(scaled, MSCParameters{MSCCommonAmplification, ref}, out), ResultOk);
    QVERIFY(arma::abs(out.each_row() - ref).max() < 1e-12);
    // A constant row has no slope to divide by: it stays as it is.
    X.row(2).fill(0.7);
    // The reference is passed explicitly, so overwriting row 2 does not change what the other rows
    // are fitted to.
    QCOMPARE(MSC(X, MSCParameters{MSCFull, ref}, out), ResultOk);
    QCOMPARE(arma::abs(out.row(2) - 0.7).max(), 0.0);
    // A reference of the wrong length is refused.
    QString msg;
    // The second context member is the control record, null when nothing can cancel the run. The
    // third is where the routine writes its error text.
    QCOMPARE(MSC(X, MSCParameters{MSCFull, ref.head(10)}, out, ComputeContext{1, nullptr, &msg}), ResultError);
    QVERIFY(msg.contains(QLatin1String("10 values")));
}

void TestPretreatCorrections::normalisations()
{
    const arma::mat X = {{1, -2, 3, 4}, {0, 0, 0, 0}};
    // Divisors for the row 1, -2, 3, 4: the area is the sum of absolute values, 10, not the signed
    // sum 6; the unit vector uses sqrt(1 + 4 + 9 + 16); the range is 4 - (-2) = 6; the mean is 6 /
    // 4 = 1.5; the peak is the value at 0-based index 2, which is 3.
    const struct {
        NormalizeMethod method;
        double divisor;
    } cases[] = {{NormalizeArea, 10}, {NormalizeMaximum, 4}, {NormalizeUnitVector, std::sqrt(30.0)},
                 {NormalizeRange, 6}, {NormalizeMean, 1.5}, {NormalizePeak, 3}};
    for (const auto& c : cases) {
        arma::mat out;
        QCOMPARE(Normalize(X, NormalizeParameters{c.method, 2}, out), ResultOk);
        QVERIFY2(arma::abs(out.row(0) - X.row(0) / c.divisor).max() < 1e-15, qPrintable(QString::number(c.method)));
        QCOMPARE(arma::abs(out.row(1)).max(), 0.0);   // zero divisor: row unchanged
    }
    arma::mat out;
    QString msg;
    // Index 4 is one past the last of four columns. It is passed 0-based but reported as 5, the
    // number a user counts.
    QCOMPARE(Normalize(X, NormalizeParameters{NormalizePeak, 4}, out, ComputeContext{1, nullptr, &msg}), ResultError);
    QVERIFY2(msg.contains(QLatin1String("Peak index 5")), qPrintable(msg));   // shown 1-based
}

// Row k holds a polynomial of degree k + 1. Detrending at that order must leave only rounding, and
// one order lower must leave a visible remainder, which proves that the order is really used.
void TestPretreatCorrections::detrendingRemovesPolynomials()
{
    const int p = 401;
    arma::mat X(3, p);
    // t is linear in j, so a polynomial of some degree in t has the same degree in j. The routine
    // gets no axis, and the result must not depend on the one chosen here.
    for (int j = 0; j < p; ++j) {
        const double t = 900 + 2.0 * j;   // any abscissa proportional to the index
        X(0, j) = 1.0 + 2e-3 * t;
        X(1, j) = -4.0 + 1e-2 * t - 3e-6 * t * t;
        X(2, j) = 0.5 - 1e-3 * t + 2e-6 * t * t + 1e-9 * t * t * t;
    }
    for (int order = 1; order <= 3; ++order) {
        arma::mat out;
        QCOMPARE(DeTrending(X.rows(order - 1, order - 1), DeTrendingParameters{order}, out), ResultOk);
        // The values reach about 9.5 in the cubic row, so 1e-11 allows for rounding and little
        // else.
        QVERIFY2(arma::abs(out).max() < 1e-11, qPrintable(QString::number(arma::abs(out).max())));
        if (order > 1) {   // one order less leaves something
            // A straight line fitted to the quadratic misses it at the ends by about 3e-6 * 400 *
            // 400 * 2/3 = 0.32. A parabola fitted to the cubic misses by about 1e-9 * 400^3 * 2/5
            // = 0.026. Both are well above the limit of 1e-3.
            QCOMPARE(DeTrending(X.rows(order - 1, order - 1), DeTrendingParameters{order - 1}, out), ResultOk);
            QVERIFY(arma::abs(out).max() > 1e-3);
        }
    }
}

// The first two columns are the enum codes as plain integers, -1 meaning no centring or no
// scaling. The last two are the centre c and the divisor s expected for the first data column.
void TestPretreatCorrections::centringAndScaling_data()
{
    QTest::addColumn<int>("center");
    QTest::addColumn<int>("scale");
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("s");
    // Column 1, 2, 3, 4, 10: mean 4, median 3, minimum 1; sd sqrt(12.5);
    // quartiles 2 and 4 (numpy's linear rule); range 9; MAD median(2,1,0,1,7) = 1.
    QTest::newRow("none") << -1 << -1 << 0.0 << 1.0;
    QTest::newRow("mean") << 0 << -1 << 4.0 << 1.0;
    // Pareto scaling divides by the square root of the standard deviation, hence two roots. The
    // squared deviations 9, 4, 1, 0 and 36 add up to 50, and 50 / 4 gives the variance 12.5.
    QTest::newRow("median, Pareto") << 1 << 0 << 3.0 << std::sqrt(std::sqrt(12.5));
    QTest::newRow("minimum, sd") << 2 << 1 << 1.0 << std::sqrt(12.5);
    QTest::newRow("mean, IQR") << 0 << 2 << 4.0 << 2.0;
    QTest::newRow("mean, range") << 0 << 3 << 4.0 << 9.0;
    QTest::newRow("median, MAD") << 1 << 4 << 3.0 << 1.0;
}

void TestPretreatCorrections::centringAndScaling()
{
    QFETCH(int, center);
    QFETCH(int, scale);
    QFETCH(double, c);
    QFETCH(double, s);
    arma::mat X(5, 2);
    X.col(0) = arma::vec{1, 2, 3, 4, 10};
    X.col(1).fill(7.0);   // no spread: never scaled
    arma::mat out;
    // The table holds int, which needs no metatype registration, so the codes are cast to the
    // enums only here.
    QCOMPARE(CenterScale(X, CenterScaleParameters{CenterMethod(center), ScaleMethod(scale)}, out), ResultOk);
    QVERIFY(arma::abs(out.col(0) - (X.col(0) - c) / s).max() < 1e-14);
    // Mean, median and minimum of a constant column are all 7, so any centring gives 0 and no
    // centring leaves 7. Its spread is 0, so scaling has to be skipped, or 0 / 0 would turn up in
    // the result.
    const double c1 = center == -1 ? 0.0 : 7.0;
    QVERIFY(arma::abs(out.col(1) - (7.0 - c1)).max() < 1e-14);
}

// Each row is sorted, the sorted rows are averaged rank by rank, and each value is replaced by the
// average for its rank. Afterwards all rows without ties hold the same set of values.
void TestPretreatCorrections::quantileNormalisation()
{
    const arma::mat X = {{5, 2, 3}, {4, 1, 6}, {3, 4, 8}};
    arma::mat out;
    QCOMPARE(QuantileNorm(X, QuantileNormParameters{QuantileNormMean}, out), ResultOk);
    // reference: means of the sorted rows (2,3,5), (1,4,6), (3,4,8)
    const double q0 = 2.0, q1 = 11.0 / 3, q2 = 19.0 / 3;
    // The first row 5, 2, 3 has ranks 3, 1, 2 and so becomes q2, q0, q1.
    const arma::mat expected = {{q2, q0, q1}, {q1, q0, q2}, {q0, q1, q2}};
    QVERIFY(arma::abs(out - expected).max() < 1e-14);
    QCOMPARE(QuantileNorm(X, QuantileNormParameters{QuantileNormMedian}, out), ResultOk);
    // The medians of the three ranks are 2, 4 and 6, taken from (2,1,3), (3,4,4) and (5,6,8).
    QVERIFY(arma::abs(out - arma::mat{{6, 2, 4}, {4, 2, 6}, {2, 4, 6}}).max() < 1e-14);
    // Tied values share the mean of their ranks' reference values.
    const arma::mat T = {{1, 1, 2}, {1, 2, 3}};
    QCOMPARE(QuantileNorm(T, QuantileNormParameters{QuantileNormMean}, out), ResultOk);
    // The reference is 1, 1.5, 2.5. The two ones of the first row occupy ranks 1 and 2, and both
    // get (1 + 1.5) / 2 = 1.25. Giving them different values would make the result depend on the
    // sort order of equal numbers.
    QVERIFY(arma::abs(out - arma::mat{{1.25, 1.25, 2.5}, {1, 1.5, 2.5}}).max() < 1e-14);
    QString msg;
    // The cast makes an enum value that names no method. It must be refused with its number, not
    // treated as one of the known methods.
    QCOMPARE(QuantileNorm(X, QuantileNormParameters{QuantileNormMethod(3)}, out, ComputeContext{1, nullptr, &msg}),
             ResultError);
    QVERIFY(msg.contains(QLatin1String("3")));
}

void TestPretreatCorrections::oscRemovesOnlyWhatIsOrthogonalToY()
{
    arma::mat X;
    arma::vec y;
    QVERIFY(TestSupport::loadGasolineSpectra(X, nullptr, &y));
    // Orthogonality is tested against the centred y, because only its variation about the mean
    // counts as information to keep.
    const arma::vec yc = y - arma::mean(y);
    for (OSCMethod method : {OSCWold, OSCDirect}) {
        for (int comps : {1, 3}) {
            arma::mat out;
            QString msg;
            QVERIFY2(OSC(X, y, OSCParameters{comps, method}, out, ComputeContext{2, nullptr, &msg}) == ResultOk,
                     qPrintable(msg));
            const arma::mat removed = X - out;
            // what was removed carries no y, keeps the column means, and is
            // of rank `comps`
            const double cosine = arma::norm(removed.t() * yc) / (arma::norm(removed, "fro") * arma::norm(yc));
            QVERIFY2(cosine < 1e-8, qPrintable(QStringLiteral("method %1 comps %2: %3").arg(method).arg(comps).arg(cosine)));
            QVERIFY(arma::abs(arma::mean(removed, 0)).max() < 1e-12);
            // Each component subtracts one score times one loading, a matrix of rank 1, so the
            // rank of the difference counts the components that were really removed. The cast is
            // there because QCOMPARE wants both sides of the same type.
            QCOMPARE(int(arma::rank(removed)), comps);
            // the first component is the largest y-free variation: it takes a
            // large share of the centred variance
            const arma::mat Xc = X.each_row() - arma::mean(X, 0);
            QVERIFY(arma::accu(arma::square(removed)) > 0.3 * arma::accu(arma::square(Xc)));
        }
    }
    arma::mat out;
    QString msg;
    // Centring leaves 60 samples with at most 59 independent directions, and one of those is taken
    // by y. Sixty components orthogonal to y cannot exist.
    QCOMPARE(OSC(X, y, OSCParameters{60, OSCWold}, out, ComputeContext{1, nullptr, &msg}), ResultError);
    QVERIFY(msg.contains(QLatin1String("60")));
    // y must have one value per sample.
    QCOMPARE(OSC(X, y.head(10), OSCParameters{1, OSCWold}, out, ComputeContext{1, nullptr, &msg}), ResultError);
    // A constant y is zero once centred, so there is no direction left to be orthogonal to.
    QCOMPARE(OSC(X, arma::vec(60, arma::fill::value(89.0)), OSCParameters{1, OSCDirect}, out,
                 ComputeContext{1, nullptr, &msg}),
             ResultError);
}

// airPLS takes weight away from points above the current baseline and refits a smooth curve until
// the points below it hardly matter. With second differences as the penalty a straight ramp costs
// nothing, so even a large smoothing parameter can follow it under the peak.
void TestPretreatCorrections::airPlsFollowsARampUnderAPeak()
{
    // ramp 5 + 0.01 j under a Gaussian peak of height 10
    const int n = 300;
    arma::rowvec ramp(n), x(n);
    for (int j = 0; j < n; ++j) {
        ramp[j] = 5.0 + 0.01 * j;
        x[j] = ramp[j] + 10.0 * std::exp(-std::pow(j - 150.0, 2) / (2 * 10.0 * 10.0));
    }
    arma::mat data(2, n);
    data.row(0) = x;
    // Doubling the spectrum must double its baseline. That is why the limit below is 1 % of a peak
    // height of 20.
    data.row(1) = 2.0 * x;
    arma::mat baseline;
    QString msg;
    QVERIFY2(BaseLine_airPls(data, baseline, 1e5, 0.1, 0.5, 2, 0.001, 50, 1, ComputeContext{2, nullptr, &msg})
                 == ResultOk,
             qPrintable(msg));
    QCOMPARE(baseline.n_rows, arma::uword(2));
    const double residual = arma::abs(baseline.row(0) - ramp).max();
    qInfo("airPLS: max |baseline - ramp| %.3g (peak height 10)", residual);
    QVERIFY(residual < 0.01 * 10.0);
    QVERIFY(arma::abs(baseline.row(1) - 2.0 * ramp).max() < 0.01 * 20.0);
    const arma::rowvec corrected = data.row(0) - baseline.row(0);
    // The peak centre 150 is a grid point, so the sampled maximum above the ramp is exactly 10,
    // and any error comes from the baseline.
    QVERIFY(std::abs(corrected.max() - 10.0) < 0.1);
    // spectra in columns (dimension 0) give the same baselines
    arma::mat baselineT;
    // With spectra in columns the baselines also come back in columns, hence the transpose before
    // comparing.
    QCOMPARE(BaseLine_airPls(data.t(), baselineT, 1e5, 0.1, 0.5, 2, 0.001, 50, 0), ResultOk);
    QVERIFY(arma::abs(baselineT.t() - baseline).max() < 1e-12);
    // noise 0: iterate to the end without failing
    QCOMPARE(BaseLine_airPls(data, baselineT, 1e7, 0.1, 0.1, 2, 0.0, 100, 1), ResultOk);
    // parameters out of range are refused with the value
    QCOMPARE(BaseLine_airPls(data, baselineT, 1e5, 0.5, 0.5, 2, 0.001, 50, 1, ComputeContext{1, nullptr, &msg}),
             ResultError);
    // The refused value is the fourth number argument's 0.5, which was 0.1 before. The 0.5 next to
    // it was already accepted in the runs above.
    QVERIFY(msg.contains(QLatin1String("0.5")));
    QCOMPARE(BaseLine_airPls(data, baselineT, 1e5, 0.1, 0.5, 2, 1.5, 50, 1, ComputeContext{1, nullptr, &msg}),
             ResultError);
    QVERIFY(msg.contains(QLatin1String("1.5")));
}

void TestPretreatCorrections::polynomialBaselineAndOffset()
{
    const int n = 100;
    arma::rowvec quad(n), x(n);
    for (int j = 0; j < n; ++j) {
        quad[j] = 1.0 + 0.02 * j - 1e-4 * j * j;
        // The plateau covers points 41 to 59. None of the chosen baseline points lies there, so
        // the fit sees only the pure parabola and must reproduce it to rounding.
        x[j] = quad[j] + (j > 40 && j < 60 ? 3.0 : 0.0);
    }
    const arma::Col<unsigned int> points = {0, 10, 20, 30, 70, 80, 99};
    arma::rowvec baseline, corrected;
    QCOMPARE(BaseLine_polynomialFitting(x, points, baseline, corrected, 2), ResultOk);
    QVERIFY(arma::abs(baseline - quad).max() < 1e-12);
    QVERIFY(arma::abs(corrected - (x - quad)).max() < 1e-12);
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    // Degree 6 has seven coefficients, as many as there are points, and is refused.
    QCOMPARE(BaseLine_polynomialFitting(x, points, baseline, corrected, 6, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("6")));
    // Index 100 is one past the last of 100 points and is reported 1-based, as 101.
    QCOMPARE(BaseLine_polynomialFitting(x, arma::Col<unsigned int>{0, 100}, baseline, corrected, 1, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("101")));
    // Three points are given but only two are distinct, too few to determine a parabola.
    QCOMPARE(BaseLine_polynomialFitting(x, arma::Col<unsigned int>{5, 5, 7}, baseline, corrected, 2, ctx), ResultError);

    arma::mat out;
    QCOMPARE(BaseLine_Offset(arma::mat{{3, 5, 4}, {-1, 2, 0}}, out), ResultOk);
    // The minimum of each row is subtracted: 3 from the first, -1 from the second, so the lowest
    // point of each row becomes 0.
    QCOMPARE(TestSupport::maxAbsDiff(out, arma::mat{{0, 2, 1}, {0, 3, 1}}), 0.0);
}

// COW cuts a spectrum into segments and stretches or shrinks each of them by at most the slack to
// raise the correlation with the reference. A shift of 10 exceeds the slack of 3, so it has to
// build up over at least four segments.
void TestPretreatCorrections::cowAlignsAShiftedSpectrum()
{
    const int n = 300;
    arma::mat X(3, n);
    X.row(0) = peaks(n, 0);
    X.row(1) = peaks(n, 10);    // shifted right by 10 variables
    X.row(2) = peaks(n, -6);
    const double before = pearson(X.row(1), X.row(0));
    arma::mat out;
    QString msg;
    QVERIFY2(Aligns_COW(X, COWParameters{0, 20, 3, arma::Col<unsigned int>{0, 1, 0, 0, 0}}, out,
                        ComputeContext{2, nullptr, &msg})
                 == ResultOk,
             qPrintable(msg));
    const double after = pearson(out.row(1), X.row(0));
    qInfo("COW: correlation with the reference %.4f before, %.4f after (shift 10)", before, after);
    // The low starting correlation makes the test meaningful: without it a routine that returns
    // its input could pass.
    QVERIFY(before < 0.6);
    QVERIFY(after > 0.99);
    QVERIFY(pearson(out.row(2), X.row(0)) > 0.99);
    QCOMPARE(arma::abs(out.row(0) - X.row(0)).max(), 0.0);   // the reference stays
    // Power 2, reference given as the second sample (0-based 1).
    QCOMPARE(Aligns_COW(X, COWParameters{1, 20, 3, arma::Col<unsigned int>{0, 2, 0, 0, 0}}, out), ResultOk);
    QVERIFY(pearson(out.row(0), X.row(1)) > 0.99);
    // 0-based reference checked against the number of samples.
    QCOMPARE(Aligns_COW(X, COWParameters{3, 20, 3, {}}, out, ComputeContext{1, nullptr, &msg}), ResultError);
    // Index 3 would be the fourth of three samples, and the message gives it 1-based as 4.
    QVERIFY2(msg.contains(QLatin1String("4")), qPrintable(msg));
    // A segment as long as the whole spectrum leaves no inner boundary to move.
    QCOMPARE(Aligns_COW(X, COWParameters{0, 300, 3, {}}, out, ComputeContext{1, nullptr, &msg}), ResultError);
    QVERIFY(msg.contains(QLatin1String("300")));
}

void TestPretreatCorrections::anchorAlignment()
{
    const int n = 50;
    arma::rowvec v(n);
    for (int j = 0; j < n; ++j)
        v[j] = 0.1 * j * j;
    arma::rowvec out;
    // The anchors are given in descending order on purpose: the pairs must be kept together and
    // sorted. Output index 10 takes the sample at 12, and index 30 the sample at 36.
    QCOMPARE(Aligns_LocalLS(v, out, arma::Col<unsigned int>{30, 10}, arma::Col<unsigned int>{36, 12}), ResultOk);
    QCOMPARE(out.n_elem, arma::uword(n));
    auto at = [&](double pos) {   // the sample, linearly interpolated
        // The cap at n - 2 keeps a + 1 inside the vector. For pos = 49 this gives a = 48 and a
        // weight of 1, so exactly v[49].
        const int a = std::min(int(pos), n - 2);
        return v[a] + (pos - a) * (v[a + 1] - v[a]);
    };
    for (int i = 0; i < n; ++i) {
        // Outside the anchors the shift of the nearest one is kept, 2 on the left and 6 on the
        // right. Between them the position runs linearly from 12 to 36, so i = 20 reads from 12 +
        // 10 * 1.2 = 24.
        double w = i < 10 ? i + 2.0 : i > 30 ? i + 6.0 : 12.0 + (i - 10) * 24.0 / 20.0;
        // From i = 44 on the position i + 6 passes the end, and the last value is repeated.
        w = std::min(w, double(n - 1));
        QVERIFY2(std::abs(out[i] - at(w)) < 1e-12, qPrintable(QString::number(i)));
    }
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    // Going from 10 to 30 the targets fall from 36 to 12. Such a mapping would run backwards
    // between the anchors, so it is refused.
    QCOMPARE(Aligns_LocalLS(v, out, arma::Col<unsigned int>{10, 30}, arma::Col<unsigned int>{36, 12}, ctx), ResultError);
    QCOMPARE(Aligns_LocalLS(v, out, arma::Col<unsigned int>{10}, arma::Col<unsigned int>{12, 14}, ctx), ResultError);
    QCOMPARE(Aligns_LocalLS(v, out, arma::Col<unsigned int>{10}, arma::Col<unsigned int>{50}, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("51")));
}

void TestPretreatCorrections::interpolationOntoANewAxis()
{
    arma::mat X;
    arma::vec axis;
    QVERIFY(TestSupport::loadGasolineSpectra(X, &axis));
    arma::vec target;
    // 598 / 3 is about 199.3, so there are 199 whole steps and 200 points. The last one is 1100 +
    // 199 * 3 = 1697: the axis stops before the end value instead of overshooting it.
    QCOMPARE(MakeAxis(1100.0, 3.0, 1698.0, target), ResultOk);
    QCOMPARE(target.n_elem, arma::uword(200));
    QCOMPARE(target[199], 1697.0);
    arma::mat out;
    QCOMPARE(Interpolate(X, axis, target, out), ResultOk);
    QCOMPARE(out.n_cols, target.n_elem);
    // the same spectra on the descending axis give the same values
    arma::mat outDesc;
    // Columns and axis are reversed together, so each value keeps its wavelength.
    QCOMPARE(Interpolate(arma::fliplr(X), arma::reverse(axis), target, outDesc), ResultOk);
    double worst = 0.0;
    for (arma::uword r = 0; r < X.n_rows; r += 7) {
        arma::vec ref;
        // The reference comes from a separate single-spectrum routine, checked on every seventh
        // row for both axis directions.
        QCOMPARE(nr3wrapper::LinearInterp(axis, X.row(r).t(), target, ref), ResultOk);
        worst = std::max({worst, arma::abs(out.row(r).t() - ref).max(), arma::abs(outDesc.row(r).t() - ref).max()});
    }
    QVERIFY(worst < 1e-13);
    QString msg;
    const ComputeContext ctx{1, nullptr, &msg};
    // 1800 lies beyond the measured axis. The routine refuses it and does not extrapolate.
    QCOMPARE(Interpolate(X, axis, arma::vec{1000.0, 1800.0}, out, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("1800")));
    QCOMPARE(Interpolate(X, axis.head(400), target, out, ctx), ResultError);
    // This step would ask for about 1e12 points, so the size has to be checked before any memory
    // is requested.
    QCOMPARE(MakeAxis(1.0, 1e-8, 10000.0, target, ctx), ResultError);
    QVERIFY(msg.contains(QLatin1String("10,000,000")));
    QCOMPARE(MakeAxis(1.0, 0.0, 2.0, target, ctx), ResultError);
    QCOMPARE(MakeAxis(3.0, 1.0, 2.0, target, ctx), ResultError);
}

void TestPretreatCorrections::reduceAverageAndTranspose()
{
    const arma::mat X = {{1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, {0, 0, 0, 0, 3}};
    arma::mat out;
    QCOMPARE(ReduceAverage(X, ReduceAverageParameters{ReduceVariables, 2}, out), ResultOk);
    // Five variables in groups of two leave the last one alone. It is divided by its own group
    // size of 1, so the first row ends in 5 and not 2.5.
    QCOMPARE(TestSupport::maxAbsDiff(out, arma::mat{{1.5, 3.5, 5}, {3, 7, 10}, {0, 0, 3}}), 0.0);
    QCOMPARE(ReduceAverage(X, ReduceAverageParameters{ReduceSamples, 2}, out), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(out, arma::mat{{1.5, 3, 4.5, 6, 7.5}, {0, 0, 0, 0, 3}}), 0.0);
    QString msg;
    QCOMPARE(ReduceAverage(X, ReduceAverageParameters{ReduceSamples, 4}, out, ComputeContext{1, nullptr, &msg}),
             ResultError);
    QVERIFY(msg.contains(QLatin1String("4")));
    QCOMPARE(ReduceAverage(X, ReduceAverageParameters{ReduceVariables, 1}, out), ResultError);
    arma::mat Y = X;
    // Input and output are the same object and the matrix is not square, so the shape changes from
    // 3 x 5 to 5 x 3 while the source is still needed.
    QCOMPARE(Transpose(Y, Y), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(Y, X.t()), 0.0);
}

void TestPretreatCorrections::noiseIsReproducible()
{
    const arma::mat zeros(200, 500, arma::fill::zeros);
    arma::mat a, b, c;
    QCOMPARE(AddNoise(zeros, NoiseParameters{0.0, 1.0, 11}, a), ResultOk);
    QCOMPARE(AddNoise(zeros, NoiseParameters{0.0, 1.0, 11}, b), ResultOk);
    QCOMPARE(AddNoise(zeros, NoiseParameters{0.0, 1.0, 12}, c), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(a, b), 0.0);
    QVERIFY(TestSupport::maxAbsDiff(a, c) > 0.1);
    // With 100,000 values the standard error of the mean is about 0.003 and that of the deviation
    // about 0.002, so 0.01 is a fair limit for both. The seed is fixed, so the outcome does not
    // vary from run to run.
    QVERIFY(std::abs(arma::mean(arma::vectorise(a))) < 0.01);
    QVERIFY(std::abs(arma::stddev(arma::vectorise(a)) - 1.0) < 0.01);
    // the proportional part: 5 % of a signal of 10 is a spread of 0.5
    const arma::mat tens(200, 500, arma::fill::value(10.0));
    QCOMPARE(AddNoise(tens, NoiseParameters{0.05, 0.0, 3}, a), ResultOk);
    QVERIFY(std::abs(arma::stddev(arma::vectorise(a)) - 0.5) < 0.01);
    QCOMPARE(AddNoise(tens, NoiseParameters{0.0, 0.0, 3}, a), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(a, tens), 0.0);
    QCOMPARE(AddNoise(tens, NoiseParameters{-0.1, 0.0, 3}, a), ResultError);
}

void TestPretreatCorrections::calculations()
{
    // The values cover a negative number, zero, a half and a whole number. The halves show the
    // rounding rule: -1.5 gives -2 and 2.5 gives 3, away from zero, where rounding to even would
    // give 2.
    const arma::mat x = {{-1.5, 0.0, 2.5, 4.0}};
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const struct {
        CalculateOperation op;
        arma::mat expected;
    } cases[] = {
        {CalculateAbs, {{1.5, 0, 2.5, 4}}},
        {CalculateCeil, {{-1, 0, 3, 4}}},
        {CalculateFloor, {{-2, 0, 2, 4}}},
        {CalculateRound, {{-2, 0, 3, 4}}},
        {CalculateSign, {{-1, 0, 1, 1}}},
        {CalculateSquare, {{2.25, 0, 6.25, 16}}},
        {CalculatePow, {{-3.375, 0, 15.625, 64}}},
        {CalculateSqrt, {{nan, 0, std::sqrt(2.5), 2}}},
        {CalculateExp2, {{std::pow(2, -1.5), 1, std::pow(2, 2.5), 16}}},
        {CalculateExp10, {{std::pow(10, -1.5), 1, std::pow(10, 2.5), 1e4}}},
        {CalculateExp, {{std::exp(-1.5), 1, std::exp(2.5), std::exp(4.0)}}},
        {CalculateLog, {{nan, -inf, std::log(2.5), std::log(4.0)}}},
        {CalculateLog2, {{nan, -inf, std::log2(2.5), 2}}},
        {CalculateLog10, {{nan, -inf, std::log10(2.5), std::log10(4.0)}}},
    };
    for (const auto& c : cases) {
        arma::mat out;
        // The 3.0 is the exponent for CalculatePow, as in 2.5^3 = 15.625. Values outside the
        // domain of a root or logarithm give NaN or -inf in the output, and the call still reports
        // success.
        QCOMPARE(Calculate(x, c.op, 3.0, out), ResultOk);
        for (arma::uword k = 0; k < 4; ++k) {
            const double e = c.expected[k], o = out[k];
            // Three cases are needed: NaN never equals itself, equal infinities have a NaN
            // difference and must match through e == o, and the rest is compared relatively. An
            // expected 0 leaves no tolerance.
            QVERIFY2((std::isnan(e) && std::isnan(o)) || e == o || std::abs(e - o) <= 1e-12 * std::abs(e),
                     qPrintable(QStringLiteral("operation %1, element %2: %3 vs %4").arg(c.op).arg(k).arg(o).arg(e)));
        }
    }
    arma::mat out;
    QCOMPARE(CalculatePowMatrix(x, arma::mat{{2, 3, 0.5, 0.5}}, out), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(out, arma::mat{{2.25, 0, std::sqrt(2.5), 2}}), 0.0);
    QString msg;
    // The 4 x 1 matrix has as many elements as x but another shape. The shapes must match, not
    // just the counts.
    QCOMPARE(CalculatePowMatrix(x, arma::mat(4, 1, arma::fill::ones), out, ComputeContext{1, nullptr, &msg}),
             ResultError);
    QVERIFY(msg.contains(QLatin1String("4 x 1")));
}

void TestPretreatCorrections::outputMayBeTheInput_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::newRow("SNV") << Routine([](const arma::mat& x, arma::mat& o) { return SNV(x, o); });
    QTest::newRow("MSC") << Routine([](const arma::mat& x, arma::mat& o) { return MSC(x, MSCParameters{}, o); });
    QTest::newRow("normalize") << Routine(
        [](const arma::mat& x, arma::mat& o) { return Normalize(x, NormalizeParameters{NormalizeRange, 0}, o); });
    QTest::newRow("centre and scale") << Routine([](const arma::mat& x, arma::mat& o) {
        return CenterScale(x, CenterScaleParameters{CenterMedian, ScaleIQR}, o);
    });
    QTest::newRow("detrend") << Routine(
        [](const arma::mat& x, arma::mat& o) { return DeTrending(x, DeTrendingParameters{2}, o); });
    QTest::newRow("quantile") << Routine(
        [](const arma::mat& x, arma::mat& o) { return QuantileNorm(x, QuantileNormParameters{}, o); });
    QTest::newRow("offset") << Routine([](const arma::mat& x, arma::mat& o) { return BaseLine_Offset(x, o); });
    QTest::newRow("COW") << Routine(
        [](const arma::mat& x, arma::mat& o) { return Aligns_COW(x, COWParameters{0, 8, 1, {}}, o); });
    // Here the output has fewer columns than the input, so the shared matrix must also change its
    // size.
    QTest::newRow("reduce") << Routine([](const arma::mat& x, arma::mat& o) {
        return ReduceAverage(x, ReduceAverageParameters{ReduceVariables, 3}, o);
    });
    // The fixed seed makes both runs draw the same noise; otherwise the two results could not be
    // compared.
    QTest::newRow("noise") << Routine(
        [](const arma::mat& x, arma::mat& o) { return AddNoise(x, NoiseParameters{0.1, 0.1, 1}, o); });
    QTest::newRow("log10") << Routine(
        [](const arma::mat& x, arma::mat& o) { return Calculate(x, CalculateLog10, 0.0, o); });
}

void TestPretreatCorrections::outputMayBeTheInput()
{
    QFETCH(Routine, routine);
    arma::mat X;
    QVERIFY(TestSupport::loadGasolineSpectra(X));
    X = X.rows(0, 9);
    arma::mat separate;
    QCOMPARE(routine(X, separate), ResultOk);
    arma::mat same = X;
    // The const reference does not protect x here, since o names the same matrix. A routine that
    // writes to o before it has finished reading x would give numbers that differ from the
    // separate run.
    QCOMPARE(routine(same, same), ResultOk);
    QCOMPARE(TestSupport::maxAbsDiff(same, separate), 0.0);
}

void TestPretreatCorrections::badInputGivesCodesNotExceptions()
{
    // Armadillo refuses NaN in a median; the routine reports it instead of throwing.
    arma::mat X = arma::randu<arma::mat>(5, 4);
    X(2, 1) = std::nan("");
    arma::mat out;
    QString msg;
    // Starting from ResultOk means the check below passes only if the routine itself returned the
    // error code.
    Result r = ResultOk;
    try {
        r = CenterScale(X, CenterScaleParameters{CenterMedian, ScaleNone}, out, ComputeContext{1, nullptr, &msg});
    } catch (...) {
        QFAIL("an exception left the routine");
    }
    QCOMPARE(r, ResultError);
    QVERIFY(!msg.isEmpty());
    QCOMPARE(SNV(arma::mat(), out, ComputeContext{1, nullptr, &msg}), ResultError);
    QVERIFY(msg.contains(QLatin1String("empty")));
}

void TestPretreatCorrections::cancelledRunsStop()
{
    // The long routines poll the control record; a cancel set before the
    // run stops it with the cancel code and leaves the output alone.
    const KVB_OrvaneDLL_Control_Data control(false, true);
    arma::mat X;
    arma::vec y;
    QVERIFY(TestSupport::loadGasolineSpectra(X, nullptr, &y));
    // No real result here has a single element, so the size check at the end shows that none of
    // the three runs stored one.
    arma::mat out(1, 1, arma::fill::value(7.0));
    const ComputeContext ctx{2, &control};
    QCOMPARE(Aligns_COW(X, COWParameters{0, 20, 2, {}}, out, ctx), ResultCancelled);
    QCOMPARE(BaseLine_airPls(X, out, 1e5, 0.1, 0.5, 2, 0.001, 20, 1, ctx), ResultCancelled);
    QCOMPARE(OSC(X, y, OSCParameters{2, OSCWold}, out, ctx), ResultCancelled);
    QCOMPARE(out.n_elem, arma::uword(1));
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and moc's code needs
// its full definition.
QTEST_GUILESS_MAIN(TestPretreatCorrections)
#include "test_pretreat_corrections.moc"
