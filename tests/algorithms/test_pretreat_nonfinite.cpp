// NaN and infinities in the data: every routine that combines values refuses
// them before computing, names the first such cell and leaves its output
// alone; the element-wise routines keep the value in its own cell.
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

#include "algorithms/pretreat/Alignment.h"
#include "algorithms/pretreat/Baseline.h"
#include "algorithms/pretreat/Calculate.h"
#include "algorithms/pretreat/CenterScale.h"
#include "algorithms/pretreat/Derivative.h"
#include "algorithms/pretreat/Noise.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/OSC.h"
#include "algorithms/pretreat/Pdist.h"
#include "algorithms/pretreat/Reshape.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "algorithms/pretreat/Smoothing.h"
#include "support/Tolerance.h"

using namespace KVB;
using namespace KVB::CDataPretreat;

// A routine on (possibly bad) data writing into `out`.
using Routine = std::function<Result(const arma::mat& X, arma::mat& out, const ComputeContext& ctx)>;
// Qt stores a test table's cells as QVariants, so a std::function type needs this registration
// before addColumn<Routine> and QFETCH(Routine, ...) can use it. It stands outside any namespace,
// as the macro requires.
Q_DECLARE_METATYPE(Routine)

namespace {

// 6 smooth, different spectra of 40 variables; the bad value goes into
// row 3, column 5 (0-based 2, 4).
arma::mat spectra()
{
    arma::mat X(6, 40);
    // Level, amplitude and phase each change with the row, so no spectrum is a scaled copy of
    // another. The values stay positive: row r never falls below 1 + 0.2r - (1 + 0.1r) = 0.1r, and
    // row 0, at its lowest in column 31, is still about 0.002. Fractional powers are therefore
    // defined on the clean data.
    for (arma::uword r = 0; r < X.n_rows; ++r)
        for (arma::uword c = 0; c < X.n_cols; ++c)
            X(r, c) = 1.0 + 0.2 * double(r) + std::sin(0.15 * double(c) + 0.7 * double(r)) * (1.0 + 0.1 * double(r));
    return X;
}
// The messages count from 1, and the tables and checks below spell out "row 3, column 5" as text,
// so changing these constants means changing those strings too. Column 4 is also none of the
// columns that the peak, baseline and anchor cases are given as parameters, which shows that the
// rest of the row is checked as well.
constexpr arma::uword kRow = 2, kCol = 4;

// One y value for each of the six rows of spectra(); the two lengths have to stay equal for OSC
// and SPXY to accept the clean data.
arma::vec yValues() { return {1.0, 3.0, 2.0, 5.0, 4.0, 7.0}; }

// Row outputs of the one-spectrum routines, copied back so that an output
// written on failure shows.
Result onRow(const arma::mat& out, arma::mat& back,
             const std::function<Result(arma::Row<double>& result)>& body)
{
    // The row is a separate copy that starts with what the caller's matrix held, so the 1 x 1
    // marker value survives a refusal, and `out` and `back` may be the same matrix, as they are in
    // the callers. The matrix must have a single row to convert.
    arma::Row<double> result = out;
    const Result r = body(result);
    // Done whatever `r` is: copying on success alone would hide a routine that wrote its output
    // and then failed.
    back = result;
    return r;
}

// Lets the sample selection routines, whose output is a vector of indices, fit the matrix
// signature of Routine. The incoming content of `out` is not read; it is replaced on success and
// on failure.
Result onOrder(arma::mat& out, const std::function<int(arma::Col<unsigned int>& order)>& body)
{
    // The same marker as the 7.0 the test puts in its output. If the routine refuses and leaves
    // `order` alone, the conversion below yields a 1 x 1 matrix holding 7, which is what the test
    // then looks for; the two values must change together.
    arma::Col<unsigned int> order(1, arma::fill::value(7u));
    const Result r = body(order);
    out = arma::conv_to<arma::mat>::from(order);
    return r;
}

} // namespace

// Most of the work is done through tables: a routine is wrapped as a Routine with its parameters
// fixed, and the test slot runs it on spectra() with bad cells put in, then looks at the return
// value, the message and the output. The last two slots build their own data and need no table.
class TestPretreatNonFinite : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds the table of a slot by its name plus "_data" and runs the slot once for each
    // row, so the two names of a pair must be changed together.
    void combiningRoutinesRefuseAndNameTheCell_data();
    void combiningRoutinesRefuseAndNameTheCell();
    void refusingIntoAnOutputOfTheRightSize_data();
    void refusingIntoAnOutputOfTheRightSize();
    void theBadValueIsNamedBeforeBadParameters_data();
    void theBadValueIsNamedBeforeBadParameters();
    void longColumnsOnSeveralThreads();
    void elementWiseRoutinesKeepTheValueInItsCell();
};

// Crosses a list of routines with three bad values: 37 cases give 111 rows, named like "SNV,
// +inf". A new routine needs one entry in `cases` and gets its three rows from the loop at the
// end.
void TestPretreatNonFinite::combiningRoutinesRefuseAndNameTheCell_data()
{
    QTest::addColumn<Routine>("routine");
    QTest::addColumn<double>("bad");
    QTest::addColumn<QString>("cell");    // as the message names it
    QTest::addColumn<QString>("value");   // as the message names it

    // One entry per sample. The lambdas that use it capture it by value, because they are run
    // after this function has returned; a reference would dangle by then.
    const arma::Col<int> ones(6, arma::fill::ones);
    const QString matrixCell = QStringLiteral("row 3, column 5");
    const QString rowCell = QStringLiteral("row 1, column 5");   // one spectrum of a row
    const QString yCell = QStringLiteral("row 3, column 1");     // column 5 of X taken as y
    // The expected cell belongs to the case, not to the bad value, because it depends on how the
    // routine receives the bad data: as the whole matrix, as one row of it or as a column used for
    // y.
    struct Case
    {
        const char* name;
        Routine routine;
        QString cell;
    };
    // The parameters have to be valid for a clean 6 x 40 matrix, since the test first requires a
    // successful run on one.
    const QList<Case> cases = {
        {"normalise area", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Normalize(X, NormalizeParameters{NormalizeArea, 0}, o, c); }, matrixCell},
        {"normalise maximum", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Normalize(X, NormalizeParameters{NormalizeMaximum, 0}, o, c); }, matrixCell},
        {"normalise unit vector", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Normalize(X, NormalizeParameters{NormalizeUnitVector, 0}, o, c); }, matrixCell},
        {"normalise range", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Normalize(X, NormalizeParameters{NormalizeRange, 0}, o, c); }, matrixCell},
        {"normalise mean", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Normalize(X, NormalizeParameters{NormalizeMean, 0}, o, c); }, matrixCell},
        {"normalise peak elsewhere", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // The peak is at column 20 and the bad value at column 4, so the refusal cannot come
             // from the peak value alone.
             return Normalize(X, NormalizeParameters{NormalizePeak, 20}, o, c); }, matrixCell},
        {"SNV", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) { return SNV(X, o, c); }, matrixCell},
        {"MSC full", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return MSC(X, MSCParameters{MSCFull, {}}, o, c); }, matrixCell},
        {"MSC common offset", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return MSC(X, MSCParameters{MSCCommonOffset, {}}, o, c); }, matrixCell},
        {"MSC common amplification", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return MSC(X, MSCParameters{MSCCommonAmplification, {}}, o, c); }, matrixCell},
        {"MSC given reference", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // The data are clean here and the bad row serves as the reference. As a matrix of its
             // own it has a single row, hence "row 1" in the message.
             return MSC(spectra(), MSCParameters{MSCFull, X.row(kRow)}, o, c); }, rowCell},
        {"quantile", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return QuantileNorm(X, QuantileNormParameters{QuantileNormMedian}, o, c); }, matrixCell},
        {"centre and scale", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return CenterScale(X, CenterScaleParameters{CenterMean, ScaleStandardDeviation}, o, c); }, matrixCell},
        {"detrend", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return DeTrending(X, DeTrendingParameters{2}, o, c); }, matrixCell},
        {"offset", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return BaseLine_Offset(X, o, c); }, matrixCell},
        {"airPLS", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return BaseLine_airPls(X, o, 100.0, 0.1, 0.05, 2, 0.001, 15, 1, c); }, matrixCell},
        {"polynomial baseline", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // `o` is both the starting content and the place the result goes back to; onRow works
             // on a copy in between.
             return onRow(o, o, [&](arma::Row<double>& r) {
                 arma::Row<double> baseline;
                 // The fitted baseline is dropped; the corrected row `r` is the output under test.
                 return BaseLine_polynomialFitting(X.row(kRow), {0, 10, 20, 39}, baseline, r, 2, c); }); }, rowCell},
        {"COW", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Aligns_COW(X, COWParameters{0, 8, 1, {}}, o, c); }, matrixCell},
        {"anchor alignment", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return onRow(o, o, [&](arma::Row<double>& r) {
                 return Aligns_LocalLS(X.row(kRow), r, {10, 30}, {12, 31}, c); }); }, rowCell},
        {"Savitzky-Golay", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return SavitzkyGolay(X, SavitzkyGolayParameters{3, 3, 2, 0}, o, c); }, matrixCell},
        {"Savitzky-Golay derivative", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return SavitzkyGolay(X, SavitzkyGolayParameters{3, 3, 2, 1}, o, c); }, matrixCell},
        {"moving average", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_MovingAverage(X, MovingAverageParameters{2, 2}, o, c); }, matrixCell},
        {"Gaussian", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_Gaussian(X, GaussianFilterParameters{2, 2, 1.0}, o, c); }, matrixCell},
        {"median", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_Median(X, MedianFilterParameters{2, 2}, o, c); }, matrixCell},
        {"Whittaker", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_Whittaker(X, WhittakerParameters{10.0, 2}, o, c); }, matrixCell},
        {"gap", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Derivative_Gap(X, GapParameters{3, 1}, o, nullptr, c); }, matrixCell},
        {"gap-segment", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Derivative_GapSegment(X, GapSegmentParameters{3, 3, 1}, o, nullptr, c); }, matrixCell},
        {"differences", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Derivative_Difference(X, DifferenceParameters{1}, o, nullptr, c); }, matrixCell},
        {"OSC", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return OSC(X, yValues(), OSCParameters{1, OSCWold}, o, c); }, matrixCell},
        {"OSC y", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // Clean X with a bad y. Column 4 of the bad matrix becomes a 6 x 1 vector, so the
             // cell is reported as row 3, column 1; the second bad value, in column 1 of the
             // matrix, does not reach y.
             return OSC(spectra(), X.col(kCol), OSCParameters{1, OSCDirect}, o, c); }, yCell},
        {"interpolate", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // The 39 target points 0.5, 1.5, ... 38.5 lie between the 40 source points 0 to 39,
             // so the clean run needs no extrapolation.
             return Interpolate(X, arma::regspace<arma::vec>(0, 39), arma::regspace<arma::vec>(0.5, 38.5), o, c); },
         matrixCell},
        {"average variables", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return ReduceAverage(X, ReduceAverageParameters{ReduceVariables, 2}, o, c); }, matrixCell},
        {"average samples", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return ReduceAverage(X, ReduceAverageParameters{ReduceSamples, 2}, o, c); }, matrixCell},
        {"distances", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Gfun::pdist(X, {}, o, Gfun::CityBlock, 2, 1, c); }, matrixCell},
        {"Kennard-Stone", [ones](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return onOrder(o, [&](arma::Col<unsigned int>& order) {
                 return kennardStoneSelect(order, X, ones, Gfun::Euclidean, 1, 1, c); }); }, matrixCell},
        {"SPXY", [ones](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return onOrder(o, [&](arma::Col<unsigned int>& order) {
                 return spxySelect(order, X, yValues(), ones, Gfun::Euclidean, 1, 1, c); }); }, matrixCell},
        {"SPXY y", [ones](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return onOrder(o, [&](arma::Col<unsigned int>& order) {
                 // As with OSC, the distances in X are computable and the bad value comes in
                 // through y alone.
                 return spxySelect(order, spectra(), X.col(kCol), ones, Gfun::Euclidean, 1, 1, c); }); }, yCell},
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Pairs each value with the spelling expected in the message; infinities carry their sign, a
    // NaN does not.
    const struct
    {
        const char* name;
        double value;
        const char* text;
    } bads[] = {{"NaN", std::nan(""), "NaN"}, {"+inf", inf, "+infinity"}, {"-inf", -inf, "-infinity"}};
    for (const Case& c : cases)
        for (const auto& b : bads)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(c.name), QLatin1String(b.name))))
                << c.routine << b.value << c.cell << QString::fromLatin1(b.text);
}

// Runs the routine twice, on clean and then on bad data. The output of the second run starts as a
// 1 x 1 matrix holding 7.0, a size and value that show at once if the routine resized or wrote it.
void TestPretreatNonFinite::combiningRoutinesRefuseAndNameTheCell()
{
    QFETCH(Routine, routine);
    QFETCH(double, bad);
    QFETCH(QString, cell);
    QFETCH(QString, value);
    // The clean data go through: the refusal below is about the bad value.
    arma::mat out(1, 1, arma::fill::value(7.0));
    QString msg;
    const arma::mat clean = spectra();
    QVERIFY2(routine(clean, out, ComputeContext{2, nullptr, &msg}) == ResultOk, qPrintable(msg));

    arma::mat X = clean;
    // With the second value below, the two scan orders disagree. Row by row this cell comes first
    // (2 * 40 + 4 = 84 against 4 * 40 + 1 = 161), while in Armadillo's column-major memory the
    // other does (1 * 6 + 4 = 10 against 4 * 6 + 2 = 26). A check that stopped at the first hit in
    // memory would name the wrong cell.
    X(kRow, kCol) = bad;
    // A second one, later row by row (as the table reads) but earlier column
    // by column, is not the one named.
    X(4, 1) = bad;
    // The clean run left its result here, so the marker has to be put back before the refusal is
    // tested.
    out = arma::mat(1, 1, arma::fill::value(7.0));
    msg.clear();
    const Result r = routine(X, out, ComputeContext{2, nullptr, &msg});
    QCOMPARE(r, ResultError);
    // The cell is matched without regard to case, since a message may begin with "Row"; the
    // value's spelling must match exactly.
    QVERIFY2(msg.contains(cell, Qt::CaseInsensitive) && msg.contains(value), qPrintable(msg));
    // The size is compared first: QCOMPARE leaves the test on a mismatch, so the element below is
    // not read from an empty matrix.
    QCOMPARE(out.n_elem, arma::uword(1));
    QCOMPARE(out[0], 7.0);
}

// No column for the cell is needed, as each routine here gets the bad matrix as its X and must
// name row 3, column 5.
void TestPretreatNonFinite::refusingIntoAnOutputOfTheRightSize_data()
{
    // The routines that screen their data on their own first pass.
    QTest::addColumn<Routine>("routine");
    const std::pair<const char*, Routine> rows[] = {
        {"Savitzky-Golay", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return SavitzkyGolay(X, SavitzkyGolayParameters{3, 3, 2, 1}, o, c); }},
        {"moving average", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_MovingAverage(X, MovingAverageParameters{2, 2}, o, c); }},
        {"Gaussian", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_Gaussian(X, GaussianFilterParameters{2, 2, 1.0}, o, c); }},
        {"gap-segment derivative", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Derivative_GapSegment(X, GapSegmentParameters{3, 1, 1}, o, nullptr, c); }},
        {"difference", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Derivative_Difference(X, DifferenceParameters{2}, o, nullptr, c); }},
        {"MSC", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return MSC(X, MSCParameters{}, o, c); }},
        {"MSC given reference", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // The reference is a clean spectrum and the data are bad, the reverse of the
             // given-reference case in the first table.
             return MSC(X, MSCParameters{MSCFull, spectra().row(0)}, o, c); }},
    };
    for (const auto& [name, routine] : rows)
        QTest::newRow(name) << routine;
}

void TestPretreatNonFinite::refusingIntoAnOutputOfTheRightSize()
{
    // An output that already has the result's size is written in place, so
    // the data are checked before anything is computed; a fresh output is
    // screened on the routine's first pass. Either way the same refusal,
    // and the output keeps what it held.
    QFETCH(Routine, routine);
    const arma::mat clean = spectra();
    arma::mat sized;
    QString msg;
    // The clean run is what gives `sized` the right shape, which differs by routine: second
    // differences, for example, leave 38 of the 40 columns.
    QVERIFY2(routine(clean, sized, ComputeContext{2, nullptr, &msg}) == ResultOk, qPrintable(msg));
    // A deep copy, so later writes to `sized` cannot change what it is compared with.
    const arma::mat before = sized;
    arma::mat X = clean;
    X(kRow, kCol) = -arma::datum::inf;
    // The null pointer stands for the fresh output, which is created anew inside the loop and
    // starts empty.
    for (arma::mat* out : std::initializer_list<arma::mat*>{&sized, nullptr}) {
        arma::mat fresh;
        msg.clear();
        QCOMPARE(routine(X, out ? *out : fresh, ComputeContext{2, nullptr, &msg}), ResultError);
        QVERIFY2(msg.contains(QLatin1String("Row 3, column 5")) && msg.contains(QLatin1String("-infinity")),
                 qPrintable(msg));
        // With a tolerance of 0.0 the sizes and the elements must be equal, so a partly
        // overwritten result fails, as does one with a NaN in it.
        QVERIFY(out ? arma::approx_equal(*out, before, "absdiff", 0.0) : fresh.is_empty());
    }
}

void TestPretreatNonFinite::theBadValueIsNamedBeforeBadParameters_data()
{
    QTest::addColumn<Routine>("routine");
    const std::pair<const char*, Routine> rows[] = {
        {"Savitzky-Golay, window longer than the row", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // The window has 30 + 30 + 1 = 61 points against 40 variables.
             return SavitzkyGolay(X, SavitzkyGolayParameters{30, 30, 2, 0}, o, c); }},
        {"moving average, negative window", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_MovingAverage(X, MovingAverageParameters{-1, 2}, o, c); }},
        {"Gaussian, no spread", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return Smoothing_Gaussian(X, GaussianFilterParameters{2, 2, 0.0}, o, c); }},
        {"gap-segment derivative, even span", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // Two segments of 2 and one gap of 2 span 6 points, an even number with no middle
             // point.
             return Derivative_GapSegment(X, GapSegmentParameters{2, 2, 1}, o, nullptr, c); }},
        {"difference, order of the row's length", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // Each difference shortens the row by one, so order 40 would leave nothing of 40
             // variables.
             return Derivative_Difference(X, DifferenceParameters{40}, o, nullptr, c); }},
        {"MSC, unknown method", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             return MSC(X, MSCParameters{MSCMethod(7), {}}, o, c); }},
        {"MSC, constant reference", [](const arma::mat& X, arma::mat& o, const ComputeContext& c) {
             // A constant reference has no variance, so no slope can be fitted against it.
             return MSC(X, MSCParameters{MSCFull, arma::rowvec(40, arma::fill::ones)}, o, c); }},
    };
    for (const auto& [name, routine] : rows)
        QTest::newRow(name) << routine;
}

// Bad parameters and bad data both end in ResultError, so the return value cannot tell which was
// found first; the text of the message decides.
void TestPretreatNonFinite::theBadValueIsNamedBeforeBadParameters()
{
    // As when the data were checked first: the value that is not finite is
    // what the message names, not the parameters.
    QFETCH(Routine, routine);
    arma::mat X = spectra();
    X(kRow, kCol) = std::nan("");
    arma::mat out(1, 1, arma::fill::value(7.0));
    QString msg;
    QCOMPARE(routine(X, out, ComputeContext{2, nullptr, &msg}), ResultError);
    QVERIFY2(msg.contains(QLatin1String("Row 3, column 5")) && msg.contains(QLatin1String("NaN")), qPrintable(msg));
    QCOMPARE(out[0], 7.0);
}

void TestPretreatNonFinite::longColumnsOnSeveralThreads()
{
    // Columns are screened in blocks on several threads: the extremes of the
    // finite doubles pass, and the first bad cell row by row is named even
    // when another column holds one in an earlier block.
    arma::mat X(1000, 200, arma::fill::randu);   // 3 chunks of columns
    // Finite values at the limits of a double: the largest, its negative, the smallest subnormal
    // and negative zero. The screening must let them through; only the return value is checked for
    // this run, not the scaled numbers.
    X(10, 1) = std::numeric_limits<double>::max();
    X(11, 1) = -std::numeric_limits<double>::max();
    X(12, 1) = std::numeric_limits<double>::denorm_min();
    X(13, 1) = -0.0;
    arma::mat out;
    QString msg;
    QVERIFY2(SNV(X, out, ComputeContext{3, nullptr, &msg}) == ResultOk, qPrintable(msg));
    // Of the three bad cells, (300, 150) comes first row by row but last in memory: its offset is
    // 150 * 1000 + 300 = 150300, against 700 for (700, 0) and 80999 for (999, 80). The threads'
    // findings must therefore be compared by row before one is named; whichever turns up first
    // will not do.
    X(700, 0) = std::numeric_limits<double>::infinity();
    X(300, 150) = -std::numeric_limits<double>::infinity();
    X(999, 80) = std::nan("");
    // Emptied so that the check at the end can tell that the refused run stored nothing.
    out.reset();
    QCOMPARE(SNV(X, out, ComputeContext{3, nullptr, &msg}), ResultError);
    QVERIFY2(msg.contains(QLatin1String("Row 301, column 151")) && msg.contains(QLatin1String("-infinity")),
             qPrintable(msg));
    QVERIFY(out.is_empty());
}

// Runs each operation on the clean matrix and on one with a single bad cell, then compares the
// outputs cell by cell, leaving out the bad cell itself.
void TestPretreatNonFinite::elementWiseRoutinesKeepTheValueInItsCell()
{
    // Each output cell depends on its own input cell only: a NaN or an
    // infinity is computed with there and changes no other cell.
    using Op = std::function<Result(const arma::mat& X, arma::mat& out)>;
    QList<QPair<QString, Op>> ops;
    // Walks the enumeration by number, so an operation is covered if its value lies between these
    // two; one added after CalculateSquare would need the bound moved. `op` is captured by value
    // because the lambda runs after the loop has moved on.
    for (int op = CalculateAbs; op <= CalculateSquare; ++op)
        ops << qMakePair(QStringLiteral("calculation %1").arg(op), Op([op](const arma::mat& X, arma::mat& o) {
                             return Calculate(X, CalculateOperation(op), 2.0, o); }));
    ops << qMakePair(QStringLiteral("power matrix"), Op([](const arma::mat& X, arma::mat& o) {
                         return CalculatePowMatrix(X, arma::mat(arma::size(X), arma::fill::value(1.5)), o); }))
        << qMakePair(QStringLiteral("noise"), Op([](const arma::mat& X, arma::mat& o) {
                         // The comparison relies on two calls with the same parameters adding the
                         // same noise, and on a bad cell not shifting the noise of the others.
                         return AddNoise(X, NoiseParameters{0.1, 0.01, 3}, o); }))
        << qMakePair(QStringLiteral("transpose"), Op([](const arma::mat& X, arma::mat& o) {
                         arma::mat t;
                         const Result r = Transpose(X, t);
                         o = t.t();   // back to X's layout, so that the cells line up
                         return r; }));
    const arma::mat clean = spectra();
    for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()}) {
        arma::mat X = clean;
        X(kRow, kCol) = bad;
        for (const auto& op : ops) {
            arma::mat expected, out;
            // The expected output comes from the operation itself on clean data: the test is about
            // cells influencing each other, not about whether the numbers are right.
            QCOMPARE(op.second(clean, expected), ResultOk);
            QVERIFY2(op.second(X, out) == ResultOk, qPrintable(op.first));
            QCOMPARE(arma::size(out), arma::size(X));
            // `k` runs through memory column by column, so the bad cell is element 6 * 4 + 2 = 26
            // and the other 239 are compared. Two NaNs count as equal, which a plain == would
            // deny.
            for (arma::uword k = 0; k < X.n_elem; ++k)
                if (k != X.n_rows * kCol + kRow)
                    QVERIFY2(TestSupport::equalOrBothNaN(out[k], expected[k]),
                             qPrintable(QStringLiteral("%1, value %2: element %3").arg(op.first).arg(bad).arg(k)));
        }
    }
}

// Generates a main() that needs no display. The .moc file is included after the class because
// Q_OBJECT is used in a source file, where the generated code must see the class definition.
QTEST_GUILESS_MAIN(TestPretreatNonFinite)
#include "test_pretreat_nonfinite.moc"
