/*
 * Checks the pretreatment commands by running them on copies of the gasoline matrix, 60 samples by
 * 401 variables. methodCases pairs a command type with a direct call of its routine, and the
 * command with default parameters must give the same numbers. Further tests follow what happens to
 * GUIDs, labels, X and Y when a command keeps, shortens, replaces, transposes or averages rows or
 * columns. Others make runs fail through bad parameters, non-finite cells or cancellation, and
 * expect a non-zero code, one message and an unchanged matrix. create builds a command from its
 * type, and runOn applies it and gathers its messages.
 */
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "nodes/core/Msg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "support/TestFixtures.h"
#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCalculatePow.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatTranspose.h"
#include "algorithms/pretreat/Alignment.h"
#include "algorithms/pretreat/Baseline.h"
#include "algorithms/pretreat/Calculate.h"
#include "algorithms/pretreat/CenterScale.h"
#include "algorithms/pretreat/Derivative.h"
#include "algorithms/pretreat/Noise.h"
#include "algorithms/pretreat/Normalization.h"
#include "algorithms/pretreat/OSC.h"
#include "algorithms/pretreat/Reshape.h"
#include "algorithms/pretreat/Smoothing.h"
#include "support/Tolerance.h"

// Lets the std::function travel through a QVariant, which QTest::addColumn and QFETCH need for the
// "set" column. The macro specialises a Qt template and has to stand at global scope, so the
// command type is written with its full namespace.
Q_DECLARE_METATYPE(std::function<bool(KVB::Interfaces::NodeCommandPretreat*)>)

using namespace KVB;
using namespace KVB::Interfaces;
namespace T = KVB::Interfaces::NodeType;
namespace P = KVB::CDataPretreat;

namespace {

// The routine called directly with the command's default parameters.
using Direct = std::function<arma::mat(const arma::mat& X, const NodeMatrix& m)>;

// One row of the method table. direct takes the matrix node as well as the data because some
// routines also need Y or the axis in X; yNames is what the command is given to find its dependent
// variable.
struct MethodCase
{
    int type;
    Direct direct;
    QStringList yNames;
};

// Turns a routine that fills an output matrix and returns a code into one that returns the matrix.
// A failure comes back as an empty matrix, which defaultsMatchRoutines rejects before it compares.
// f is captured by value because the returned function outlives this call.
template <typename F>
Direct routine(F f)
{
    return [f](const arma::mat& X, const NodeMatrix& m) {
        arma::mat out;
        if (f(X, m, out) != ResultOk)
            return arma::mat();
        return out;
    };
}

// The exponent goes to Calculate whatever the operation; the table sets it for CalculatePow alone,
// where 2.0 squares the cells, and leaves it at 0 elsewhere.
Direct calc(P::CalculateOperation op, double exponent = 0.0)
{
    return routine([op, exponent](const arma::mat& X, const NodeMatrix&, arma::mat& out) {
        return P::Calculate(X, op, exponent, out);
    });
}

QList<MethodCase> methodCases()
{
    // The COW lambda below copies this vector, since the table is used after methodCases has
    // returned and its locals are gone.
    const arma::Col<unsigned int> cowOptions{0, 1, 0, 0, 0};
    QList<MethodCase> c;
    c << MethodCase{T::CommandPretreatSmoothingMoveAverage, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Smoothing_MovingAverage(X, P::MovingAverageParameters{3, 3}, o); }), {}}
      << MethodCase{T::CommandPretreatSmoothingGaussiaFilter, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Smoothing_Gaussian(X, P::GaussianFilterParameters{3, 3, 1.0}, o); }), {}}
      << MethodCase{T::CommandPretreatSmoothingMedianFilter, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Smoothing_Median(X, P::MedianFilterParameters{3, 3}, o); }), {}}
      << MethodCase{T::CommandPretreatSmoothingSG, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::SavitzkyGolay(X, P::SavitzkyGolayParameters{7, 7, 2, 0}, o); }), {}}
      << MethodCase{T::CommandPretreatSmoothingPLS, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Smoothing_Whittaker(X, P::WhittakerParameters{100.0, 2}, o); }), {}}
      << MethodCase{T::CommandPretreatDerivativeGap, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Derivative_Gap(X, P::GapParameters{5, 1}, o); }), {}}
      << MethodCase{T::CommandPretreatDerivativeGapSeg, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Derivative_GapSegment(X, P::GapSegmentParameters{5, 5, 1}, o); }), {}}
      << MethodCase{T::CommandPretreatDerivativeSG, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::SavitzkyGolay(X, P::SavitzkyGolayParameters{7, 7, 2, 1}, o); }), {}}
      << MethodCase{T::CommandPretreatDerivativeDiff, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Derivative_Difference(X, P::DifferenceParameters{1}, o); }), {}}
      << MethodCase{T::CommandPretreatBaseLineRemoveAirPLS, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        arma::mat b;
                        const Result r = P::BaseLine_airPls(X, b, 100.0, 0.1, 0.05, 2, 0.001, 15, 1);
                        // The routine delivers the baseline, not the corrected data, so the
                        // subtraction expected of the command is repeated here.
                        o = X - b;
                        return r; }), {}}
      << MethodCase{T::CommandPretreatBaseLineRemoveOffset, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::BaseLine_Offset(X, o); }), {}}
      << MethodCase{T::CommandPretreatAlimentCOW, routine([cowOptions](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        P::COWParameters p;
                        p.referenceIndex = 0;
                        p.segmentLength = 20;
                        p.slack = 1;
                        p.options = cowOptions;
                        return P::Aligns_COW(X, p, o); }), {}};
    const QList<QPair<int, P::NormalizeMethod>> norms{
        {T::CommandPretreatNormalize, P::NormalizeArea},
        {T::CommandPretreatNormalizeAreaNorm, P::NormalizeArea},
        {T::CommandPretreatNormalizeUnitVector, P::NormalizeUnitVector},
        {T::CommandPretreatNormalizeMeanNorm, P::NormalizeMean},
        {T::CommandPretreatNormalizeMaxNorm, P::NormalizeMaximum},
        {T::CommandPretreatNormalizeRangeNorm, P::NormalizeRange},
        {T::CommandPretreatNormalizePeakNorm, P::NormalizePeak}};
    for (const auto& n : norms) {
        const P::NormalizeMethod method = n.second;
        c << MethodCase{n.first, routine([method](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                            return P::Normalize(X, P::NormalizeParameters{method, 0}, o); }), {}};
    }
    const QList<QPair<int, P::CalculateOperation>> calcs{
        {T::CommandPretreatCalculateAbs, P::CalculateAbs}, {T::CommandPretreatCalculateCeil, P::CalculateCeil},
        {T::CommandPretreatCalculateExp, P::CalculateExp}, {T::CommandPretreatCalculateExp10, P::CalculateExp10},
        {T::CommandPretreatCalculateExp2, P::CalculateExp2}, {T::CommandPretreatCalculateFloor, P::CalculateFloor},
        {T::CommandPretreatCalculateLog, P::CalculateLog}, {T::CommandPretreatCalculateLog10, P::CalculateLog10},
        {T::CommandPretreatCalculateLog2, P::CalculateLog2}, {T::CommandPretreatCalculateRound, P::CalculateRound},
        {T::CommandPretreatCalculateSign, P::CalculateSign}, {T::CommandPretreatCalculateSqrt, P::CalculateSqrt},
        {T::CommandPretreatCalculateSquare, P::CalculateSquare}};
    for (const auto& k : calcs)
        c << MethodCase{k.first, calc(k.second), {}};
    c << MethodCase{T::CommandPretreatCalculatePow, calc(P::CalculatePow, 2.0), {}}
      << MethodCase{T::CommandPretreatSNV, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::SNV(X, o); }), {}}
      << MethodCase{T::CommandPretreatDeTrending, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::DeTrending(X, P::DeTrendingParameters{1}, o); }), {}}
      << MethodCase{T::CommandPretreatMSC, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        P::MSCParameters p;
                        p.method = P::MSCFull;
                        return P::MSC(X, p, o); }), {}}
      << MethodCase{T::CommandPretreatQuantileNorm, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::QuantileNorm(X, P::QuantileNormParameters{P::QuantileNormMean}, o); }), {}}
      << MethodCase{T::CommandPretreatCenterScale, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::CenterScale(X, P::CenterScaleParameters{P::CenterMean, P::ScaleNone}, o); }), {}}
      << MethodCase{T::CommandPretreatNoise, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        P::NoiseParameters p;
                        p.level = 0.01;
                        // Separate runs are compared cell by cell, in defaultsMatchRoutines and in
                        // the test with non-finite values, so this case relies on the noise being
                        // the same from one call to the next.
                        p.standardDeviation = 0.0;
                        return P::AddNoise(X, p, o); }), {}}
      << MethodCase{T::CommandPretreatOSC, routine([](const arma::mat& X, const NodeMatrix& m, arma::mat& o) {
                        // The direct call takes the whole of Y while the command picks its column
                        // by the name octane, so the two agree as long as octane is all that Y
                        // holds.
                        return P::OSC(X, *m.getY(), P::OSCParameters{1, P::OSCWold}, o); }), {QStringLiteral("octane")}}
      << MethodCase{T::CommandPretreatReduceAverage, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        // Variables are averaged in pairs: 401 columns give 200 pairs and one
                        // column left over, 201 in all.
                        return P::ReduceAverage(X, P::ReduceAverageParameters{P::ReduceVariables, 2}, o); }), {}}
      << MethodCase{T::CommandPretreatInterpolate, routine([](const arma::mat& X, const NodeMatrix& m, arma::mat& o) {
                        arma::vec axis;
                        // Both ends count, so 1000 to 1600 in steps of 1 is 601 points.
                        // Interpolate is given the old axis as a column vector, hence the
                        // transposed row of X.
                        P::MakeAxis(1000.0, 1.0, 1600.0, axis);
                        return P::Interpolate(X, m.getX()->row(0).t(), axis, o); }), {}}
      << MethodCase{T::CommandPretreatTranspose, routine([](const arma::mat& X, const NodeMatrix&, arma::mat& o) {
                        return P::Transpose(X, o); }), {}};
    return c;
}

// Everything of a matrix that a run must leave alone when it fails.
bool sameMatrix(const NodeMatrix& a, const NodeMatrix& b)
{
    // NaN is unequal to itself, so a plain comparison would call a matrix that holds NaN changed
    // even when nothing touched it.
    return TestSupport::equalOrBothNaN(*a.getMat(), *b.getMat()) && TestSupport::equalOrBothNaN(*a.getX(), *b.getX()) && TestSupport::equalOrBothNaN(*a.getY(), *b.getY())
        && a.getRowGUIDs() == b.getRowGUIDs() && a.getColGUIDs() == b.getColGUIDs()
        && a.getXrowGUIDs() == b.getXrowGUIDs() && a.getYcolGUIDs() == b.getYcolGUIDs()
        && a.getRowNames() == b.getRowNames() && a.getColNames() == b.getColNames() && a.GetName() == b.GetName();
}

// Returns null if the node made for the type is not a pretreatment command. The caller owns the
// result.
std::unique_ptr<NodeCommandPretreat> create(int type)
{
    return std::unique_ptr<NodeCommandPretreat>(qobject_cast<NodeCommandPretreat*>(NodeFactrory::CreateNode(type)));
}

// Runs cmd on m and collects its messages.
int runOn(NodeCommandPretreat* cmd, NodeMatrix* m, const QStringList& yNames, QStringList* messages)
{
    // The handler stays connected until cmd dies, so a second run of the same command would record
    // a message twice, and messages has to outlive cmd's last run. Sender and receiver are one
    // object, so on this thread the handler runs at once and the list is complete when
    // Apply2Matrix returns.
    QObject::connect(cmd, &NodeBase::reportMsg, cmd,
                     [messages](QSharedPointer<Msg> msg) { messages->append(msg->text()); });
    // The second flag of the control record is the cancel switch; here it stays off, and
    // cancelledRunsLeaveTheMatrixUntouched turns it on.
    return cmd->Apply2Matrix(m, yNames, false, KVB_OrvaneDLL_Control_Data(false, false));
}

// Gasoline with a label row "V1" .. "V401" as well.
std::unique_ptr<NodeMatrix> gasolineWithLabels()
{
    std::unique_ptr<NodeMatrix> m(TestFixtures::loadGasoline());
    if (!m)
        return m;
    // The label row is appended before the loop fills it. The column index is 0-based while the
    // labels count from 1, so column 400 becomes V401.
    m->fixRowTableAppendFixRow();
    for (int j = 0; j < m->colCount(); ++j)
        m->setColName(0, j, QStringLiteral("V%1").arg(j + 1));
    return m;
}

} // namespace

class TestPretreatCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // When this fails QtTest skips the other test functions, so they can use m_gasoline
        // without testing it for null.
        m_gasoline.reset(TestFixtures::loadGasoline());
        QVERIFY(m_gasoline);
    }

    // Every method with its default parameters gives on the gasoline set what
    // its routine gives when called directly; the matrix keeps its name.
    void defaultsMatchRoutines()
    {
        for (const MethodCase& c : methodCases()) {
            const QString what = QStringLiteral("type 0x%1").arg(c.type, 0, 16);
            auto cmd = create(c.type);
            QVERIFY2(cmd, qPrintable(what));
            std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
            QStringList messages;
            QVERIFY2(runOn(cmd.get(), m.get(), c.yNames, &messages) == 0,
                     qPrintable(what + QStringLiteral(": ") + messages.join(QLatin1Char(' '))));
            const arma::mat expected = c.direct(*m_gasoline->getMat(), *m_gasoline);
            QVERIFY2(!expected.is_empty(), qPrintable(what));
            // Cells that are NaN on both sides count as equal, as a logarithm or square root of a
            // negative cell would be.
            QVERIFY2(TestSupport::equalOrBothNaN(*m->getMat(), expected), qPrintable(what));
            QCOMPARE(m->GetName(), m_gasoline->GetName());
            QVERIFY2(messages.isEmpty(), qPrintable(what));
        }
    }

    // Same-shape methods keep every GUID, name, X and Y.
    void sameShapeKeepsIdentity()
    {
        for (int type : {T::CommandPretreatSNV, T::CommandPretreatSmoothingSG, T::CommandPretreatNormalizePeakNorm}) {
            auto cmd = create(type);
            std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
            QStringList messages;
            QCOMPARE(runOn(cmd.get(), m.get(), {}, &messages), 0);
            // Putting the original numbers back cancels the one change that was wanted, so
            // sameMatrix then compares everything else. This works because these methods keep the
            // shape.
            m->setMat(*m_gasoline->getMat());
            QVERIFY(sameMatrix(*m, *m_gasoline));
        }
    }

    // A derivative that shortens the rows keeps the GUIDs, labels and X of
    // the columns its stencil centres on; rows are untouched.
    void shorteningDerivativesKeepTheirColumns_data()
    {
        QTest::addColumn<int>("type");
        // first is the input column that becomes output column 0, and count is the number of
        // columns left.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        // Gap 5, order 1: stencil of 7 points centred on its middle.
        QTest::newRow("gap") << T::CommandPretreatDerivativeGap << 3 << 395;
        // Segments 5, gap 5, order 1: 2 * 5 + 5 = 15 points.
        QTest::newRow("gap-segment") << T::CommandPretreatDerivativeGapSeg << 7 << 387;
        // Two neighbouring points have no middle column, so the result takes the left one: 401 - 1
        // = 400 columns starting at 0. In the gap row a stencil of 7 loses 3 columns on either
        // side, which leaves 401 - 6 = 395 starting at 3.
        QTest::newRow("difference") << T::CommandPretreatDerivativeDiff << 0 << 400;
    }
    void shorteningDerivativesKeepTheirColumns()
    {
        QFETCH(int, type);
        QFETCH(int, first);
        QFETCH(int, count);
        auto m = gasolineWithLabels();
        QVERIFY(m);
        std::unique_ptr<NodeMatrix> before(qobject_cast<NodeMatrix*>(m->Clone()));
        auto cmd = create(type);
        QStringList messages;
        QCOMPARE(runOn(cmd.get(), m.get(), {}, &messages), 0);
        QCOMPARE(m->colCount(), count);
        QCOMPARE(m->getColGUIDs(), before->getColGUIDs().mid(first, count));
        QCOMPARE(m->getColNames().at(0), before->getColNames().at(0).mid(first, count));
        // These GUIDs belong to the label rows, not to the columns, so shortening does not cut
        // them.
        QCOMPARE(m->getColNamesGUIDs(), before->getColNamesGUIDs());
        QVERIFY(TestSupport::equalOrBothNaN(*m->getX(), before->getX()->cols(arma::uword(first), arma::uword(first + count - 1))));
        QCOMPARE(m->getXrowGUIDs(), before->getXrowGUIDs());
        QCOMPARE(m->getRowGUIDs(), before->getRowGUIDs());
        QCOMPARE(m->getRowNames(), before->getRowNames());
        QVERIFY(TestSupport::equalOrBothNaN(*m->getY(), *before->getY()));
        // Second order differences: column j stands for input column j + 1.
        auto diff2 = std::make_unique<NodeCommandPretreatDerivativeDiff>();
        QVERIFY(diff2->setParm(2));
        std::unique_ptr<NodeMatrix> m2(qobject_cast<NodeMatrix*>(before->Clone()));
        QCOMPARE(runOn(diff2.get(), m2.get(), {}, &messages), 0);
        // Order 2 uses three points, so there is a middle again: 401 - 2 = 399 columns, the first
        // of them input column 1.
        QCOMPARE(m2->getColGUIDs(), before->getColGUIDs().mid(1, 399));
    }

    // Interpolation replaces the axis: new variables with fresh GUIDs and
    // empty labels, the axis row keeps its title and GUID.
    void interpolationReplacesTheAxis()
    {
        auto m = gasolineWithLabels();
        QVERIFY(m);
        std::unique_ptr<NodeMatrix> before(qobject_cast<NodeMatrix*>(m->Clone()));
        NodeCommandPretreatInterpolate cmd;
        // The arguments are the title of the axis row in X, the start, the step and the end. From
        // 1001 to 1601 in steps of 5 gives 600 / 5 + 1 = 121 variables.
        QVERIFY(cmd.setParm(QStringLiteral("Wavelength (nm)"), 1001.0, 5.0, 1601.0));
        QStringList messages;
        QCOMPARE(runOn(&cmd, m.get(), {}, &messages), 0);
        QCOMPARE(m->colCount(), 121);
        QCOMPARE(m->getX()->n_rows, arma::uword(1));
        QCOMPARE(m->getX_Title(), before->getX_Title());
        QCOMPARE(m->getXrowGUIDs(), before->getXrowGUIDs());
        QCOMPARE(m->getX(0, 0), 1001.0);
        QCOMPARE(m->getX(0, 120), 1601.0);
        // The new variables are not the old ones, so a GUID carried over would tie them to a
        // column they do not represent.
        for (const QString& g : m->getColGUIDs())
            QVERIFY(!before->getColGUIDs().contains(g));
        QCOMPARE(m->getColNames().at(0), QStringList(QVector<QString>(121).toList()));
        QCOMPARE(m->getRowGUIDs(), before->getRowGUIDs());
        QVERIFY(TestSupport::equalOrBothNaN(*m->getY(), *before->getY()));
        // 1001 nm lies halfway between the variables at 1000 and 1002 nm.
        const int c1000 = 50;
        // Column 50 is first checked to stand at 1000, so the midpoint below has known neighbours
        // and linear interpolation weighs both by 0.5.
        QCOMPARE(before->getX(0, c1000), 1000.0);
        QVERIFY(std::abs(m->getMat(7, 0) - 0.5 * (before->getMat(7, c1000) + before->getMat(7, c1000 + 1))) < 1e-12);
    }

    // Transposition swaps every role; twice gives the matrix back.
    void transposeSwapsRoles()
    {
        auto m = gasolineWithLabels();
        QVERIFY(m);
        std::unique_ptr<NodeMatrix> before(qobject_cast<NodeMatrix*>(m->Clone()));
        NodeCommandPretreatTranspose* cmd = nullptr;
        auto owner = create(T::CommandPretreatTranspose);
        cmd = qobject_cast<NodeCommandPretreatTranspose*>(owner.get());
        QVERIFY(cmd);
        QStringList messages;
        QCOMPARE(runOn(cmd, m.get(), {}, &messages), 0);
        QCOMPARE(m->getRowGUIDs(), before->getColGUIDs());
        QCOMPARE(m->getColGUIDs(), before->getRowGUIDs());
        QCOMPARE(m->getRowNames(), before->getColNames());
        QCOMPARE(m->getColNames(), before->getRowNames());
        // Y holds a column per dependent variable and X a row per axis, so after the swap the axis
        // rows serve as Y columns and Y has to be the transpose of the old X.
        QCOMPARE(m->getYcolGUIDs(), before->getXrowGUIDs());
        QCOMPARE(m->getY_Title(), before->getX_Title());
        QVERIFY(TestSupport::equalOrBothNaN(*m->getY(), before->getX()->t()));
        QVERIFY(TestSupport::equalOrBothNaN(*m->getX(), before->getY()->t()));
        // Going back shows that nothing was dropped, but two wrong swaps could also cancel out, so
        // the checks above look at the first result on its own.
        QCOMPARE(runOn(cmd, m.get(), {}, &messages), 0);
        QVERIFY(sameMatrix(*m, *before));
        // sameMatrix leaves out label titles and label GUIDs, so they are compared separately.
        QCOMPARE(m->getRowNamesTitles(), before->getRowNamesTitles());
        QCOMPARE(m->getColNamesGUIDs(), before->getColNamesGUIDs());
    }

    // Averaging samples: each group is a new sample named after its first
    // member, with the mean Y; averaging variables: the mean X.
    void reduceAverageBuildsGroups()
    {
        std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
        NodeCommandPretreatReduceAverage cmd;
        QVERIFY(cmd.setParm(NodeCommandPretreatReduceAverage::Sample, 7));
        QStringList messages;
        QCOMPARE(runOn(&cmd, m.get(), {}, &messages), 0);
        QCOMPARE(m->rowCount(), 9);   // 8 groups of 7 and one of 4
        // Group 8 begins at sample 8 * 7 = 56, so it must carry that sample's name.
        QCOMPARE(m->getRowNames().at(0).at(8), m_gasoline->getRowNames().at(0).at(56));
        // The short last group is averaged over its own 4 members, samples 56 to 59, not over 7.
        QVERIFY(std::abs(m->getY(8, 0) - arma::mean(m_gasoline->getY()->col(0).rows(56, 59))) < 1e-12);
        // A mean is a new sample, so it must not pose as one of its members by keeping a GUID of
        // theirs.
        QVERIFY(!m_gasoline->getRowGUIDs().contains(m->getRowGUIDs().at(0)));
        QCOMPARE(m->getColGUIDs(), m_gasoline->getColGUIDs());

        std::unique_ptr<NodeMatrix> v(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
        QVERIFY(cmd.setParm(NodeCommandPretreatReduceAverage::Variable, 2));
        QCOMPARE(runOn(&cmd, v.get(), {}, &messages), 0);
        QCOMPARE(v->colCount(), 201);
        QCOMPARE(v->getX(0, 0), 0.5 * (m_gasoline->getX(0, 0) + m_gasoline->getX(0, 1)));
        // The odd variable at the end forms a group of one, so its axis value is passed on as it
        // is.
        QCOMPARE(v->getX(0, 200), m_gasoline->getX(0, 400));
        QCOMPARE(v->getRowGUIDs(), m_gasoline->getRowGUIDs());
    }

    // Parameters that do not fit the data, or a missing y, end the run with
    // a non-zero code and a message; the matrix stays as it was.
    void badRunsLeaveTheMatrixUntouched_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("accepted");   // setParm takes the values (they only fail on this data)
        QTest::addColumn<QStringList>("yNames");
        QTest::addColumn<std::function<bool(NodeCommandPretreat*)>>("set");
        using S = std::function<bool(NodeCommandPretreat*)>;
        // setParm sees no data, so a window too long for 401 variables is taken and can fail only
        // when the run meets the matrix.
        QTest::newRow("SG window longer than the rows") << T::CommandPretreatSmoothingSG << true << QStringList()
            << S([](NodeCommandPretreat* c) { return qobject_cast<NodeCommandPretreatSmoothingSG*>(c)->setParm(300, 300, 2); });
        QTest::newRow("peak index past the last variable") << T::CommandPretreatNormalizePeakNorm << true << QStringList()
            << S([](NodeCommandPretreat* c) { return qobject_cast<NodeCommandPretreatNormalizePeakNorm*>(c)->setParm(401); });
        // Samples run from 0 to 59, so 60 is one past the end.
        QTest::newRow("COW reference past the last sample") << T::CommandPretreatAlimentCOW << true << QStringList()
            << S([](NodeCommandPretreat* c) {
                   return qobject_cast<NodeCommandPretreatAlimentCOW*>(c)->setParm(60, 20, 1, {0, 1, 0, 0, 0}); });
        // No parameter is touched; the run fails because yNames is empty, and in the next row
        // because no dependent variable has the given name.
        QTest::newRow("OSC without y") << T::CommandPretreatOSC << true << QStringList()
            << S([](NodeCommandPretreat*) { return true; });
        QTest::newRow("OSC with an unknown y") << T::CommandPretreatOSC << true << QStringList{QStringLiteral("density")}
            << S([](NodeCommandPretreat*) { return true; });
        QTest::newRow("interpolation outside the axis") << T::CommandPretreatInterpolate << true << QStringList()
            << S([](NodeCommandPretreat* c) {
                   return qobject_cast<NodeCommandPretreatInterpolate*>(c)->setParm(QString(), 500.0, 1.0, 1000.0); });
        // The range 1000 to 1500 lies inside the axis of the data, so the unknown title alone has
        // to stop the run.
        QTest::newRow("interpolation from an unknown axis") << T::CommandPretreatInterpolate << true << QStringList()
            << S([](NodeCommandPretreat* c) {
                   return qobject_cast<NodeCommandPretreatInterpolate*>(c)->setParm(QStringLiteral("WL"), 1000.0, 1.0, 1500.0); });
        // A gap of 5 gives a stencil of 7 points with a middle column; a gap of 4 gives 6 points
        // and no column to assign the result to.
        QTest::newRow("even gap for a first derivative") << T::CommandPretreatDerivativeGap << true << QStringList()
            << S([](NodeCommandPretreat* c) { return qobject_cast<NodeCommandPretreatDerivativeGap*>(c)->setParm(4, 1); });
        QTest::newRow("reduction factor above the variables") << T::CommandPretreatReduceAverage << true << QStringList()
            << S([](NodeCommandPretreat* c) {
                   return qobject_cast<NodeCommandPretreatReduceAverage*>(c)->setParm(NodeCommandPretreatReduceAverage::Variable, 500); });
        // Each order costs one column, so order 401 would leave 401 - 401 = 0.
        QTest::newRow("differences of the row length") << T::CommandPretreatDerivativeDiff << true << QStringList()
            << S([](NodeCommandPretreat* c) { return qobject_cast<NodeCommandPretreatDerivativeDiff*>(c)->setParm(401); });
        // The factory has to make nodes for the group and manual types too, since the test checks
        // the pointer, but running one must fail like any other bad run.
        QTest::newRow("a group is not a method") << T::CommandPretreatSmoothing << true << QStringList()
            << S([](NodeCommandPretreat*) { return true; });
        QTest::newRow("calculation group") << T::CommandPretreatCalculate << true << QStringList()
            << S([](NodeCommandPretreat*) { return true; });
        QTest::newRow("manual alignment") << T::CommandPretreatAlimentManual << true << QStringList()
            << S([](NodeCommandPretreat*) { return true; });
        QTest::newRow("manual baseline") << T::CommandPretreatBaseLineRemoveManual << true << QStringList()
            << S([](NodeCommandPretreat*) { return true; });
    }
    void badRunsLeaveTheMatrixUntouched()
    {
        QFETCH(int, type);
        QFETCH(bool, accepted);
        QFETCH(QStringList, yNames);
        QFETCH(std::function<bool(NodeCommandPretreat*)>, set);
        auto cmd = create(type);
        QVERIFY(cmd);
        // The parameters are checked for acceptance first, so that the failure tested below comes
        // from the run and not from setParm.
        QCOMPARE(set(cmd.get()), accepted);
        std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
        QStringList messages;
        QVERIFY(runOn(cmd.get(), m.get(), yNames, &messages) != 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.at(0).startsWith(cmd->GetName() + QStringLiteral(": ")));
        // The prefix takes the name plus 2 characters, so a size above name + 4 demands at least 3
        // characters of actual reason.
        QVERIFY(messages.at(0).size() > cmd->GetName().size() + 4);
        QVERIFY(sameMatrix(*m, *m_gasoline));
    }

    // A NaN or an infinity in the data: a method that combines values fails
    // with one message naming the cell as the table numbers it, and the
    // matrix stays as it was; the element-wise methods (calculations, noise,
    // transposition) run and keep the value in its own cell.
    void nonFiniteValuesAreRefusedOrKeptInTheirCell()
    {
        // These types work on one cell at a time, so a bad value can stay where it is; types in
        // methodCases that are absent here must refuse the data. A new cell-wise method has to be
        // added to this list as well, or the test will expect it to fail.
        const QList<int> elementWise{
            T::CommandPretreatCalculateAbs, T::CommandPretreatCalculateCeil, T::CommandPretreatCalculateExp,
            T::CommandPretreatCalculateExp10, T::CommandPretreatCalculateExp2, T::CommandPretreatCalculateFloor,
            T::CommandPretreatCalculateLog, T::CommandPretreatCalculateLog10, T::CommandPretreatCalculateLog2,
            T::CommandPretreatCalculateRound, T::CommandPretreatCalculateSign, T::CommandPretreatCalculateSqrt,
            T::CommandPretreatCalculateSquare, T::CommandPretreatCalculatePow, T::CommandPretreatNoise,
            T::CommandPretreatTranspose};
        const double inf = std::numeric_limits<double>::infinity();
        for (const MethodCase& c : methodCases()) {
            for (const double bad : {std::nan(""), inf, -inf}) {
                const QString what = QStringLiteral("type 0x%1, value %2").arg(c.type, 0, 16).arg(bad);
                std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
                // Indices 4 and 16 are 0-based; the message counts from 1, hence row 5, column 17
                // in the check below.
                QVERIFY(m->setMat(4, 16, bad));
                // Copied after the bad value is set, so the comparison at the end expects that
                // value still in place.
                std::unique_ptr<NodeMatrix> before(qobject_cast<NodeMatrix*>(m->Clone()));
                auto cmd = create(c.type);
                QStringList messages;
                const int r = runOn(cmd.get(), m.get(), c.yNames, &messages);
                if (elementWise.contains(c.type)) {
                    QVERIFY2(r == 0, qPrintable(what + QStringLiteral(": ") + messages.join(QLatin1Char(' '))));
                    // every other cell as on the clean data
                    const arma::mat expected = c.direct(*m_gasoline->getMat(), *m_gasoline);
                    arma::mat got = *m->getMat();
                    // Only the spoilt cell is overwritten with the expected result, so that the
                    // comparison covers the rest; after transposition it has moved from (4, 16) to
                    // (16, 4).
                    if (c.type == T::CommandPretreatTranspose)
                        got(16, 4) = expected(16, 4);
                    else
                        got(4, 16) = expected(4, 16);
                    QVERIFY2(TestSupport::equalOrBothNaN(got, expected), qPrintable(what));
                    continue;
                }
                QVERIFY2(r != 0, qPrintable(what));
                QCOMPARE(messages.size(), 1);
                QVERIFY2(messages.at(0).startsWith(cmd->GetName() + QStringLiteral(": "))
                             && messages.at(0).contains(QStringLiteral("row 5, column 17"), Qt::CaseInsensitive),
                         qPrintable(what + QStringLiteral(": ") + messages.at(0)));
                QVERIFY2(sameMatrix(*m, *before), qPrintable(what));
            }
        }
        // OSC names a bad y by the sample and the y's title.
        std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
        // The data matrix itself is left as loaded, so the failure has to come from the dependent
        // variable.
        QVERIFY(m->setY(4, 0, std::nan("")));
        std::unique_ptr<NodeMatrix> before(qobject_cast<NodeMatrix*>(m->Clone()));
        NodeCommandPretreatOSC osc;
        QStringList messages;
        QVERIFY(runOn(&osc, m.get(), {QStringLiteral("octane")}, &messages) != 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.at(0).contains(QStringLiteral("row 5 of the dependent variable \"octane\" is NaN")),
                 qPrintable(messages.at(0)));
        QVERIFY(sameMatrix(*m, *before));
    }

    // The peak index and the COW reference are 0-based at every step: the
    // last variable (sample) is accepted, one past it is not (above).
    void zeroBasedIndicesReachTheLastEntry()
    {
        NodeCommandPretreatNormalizePeakNorm peak;
        QVERIFY(peak.setParm(400));
        QCOMPARE(peak.getPeakIndex(), 400);
        // A negative index is wrong for any data, so setParm refuses it at once. The refused call
        // must leave 400 in place, which the run below depends on.
        QVERIFY(!peak.setParm(-1));
        std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
        QStringList messages;
        QCOMPARE(runOn(&peak, m.get(), {}, &messages), 0);
        QCOMPARE(m->getMat(3, 400), 1.0);

        NodeCommandPretreatAlimentCOW cow;
        QVERIFY(cow.setParm(59, 20, 1, {0, 1, 0, 0, 0}));
        std::unique_ptr<NodeMatrix> c(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
        QCOMPARE(runOn(&cow, c.get(), {}, &messages), 0);
        // The reference sample aligned to itself has nothing to shift, so its row stays as it was.
        QVERIFY(TestSupport::equalOrBothNaN(c->getMat()->row(59), m_gasoline->getMat()->row(59)));
    }

    // A run cancelled through the control record fails and changes nothing.
    void cancelledRunsLeaveTheMatrixUntouched()
    {
        for (int type : {T::CommandPretreatBaseLineRemoveAirPLS, T::CommandPretreatAlimentCOW, T::CommandPretreatOSC}) {
            auto cmd = create(type);
            std::unique_ptr<NodeMatrix> m(qobject_cast<NodeMatrix*>(m_gasoline->Clone()));
            QStringList messages;
            // Connected by hand because runOn passes a control record with the cancel flag off.
            QObject::connect(cmd.get(), &NodeBase::reportMsg, cmd.get(),
                             [&messages](QSharedPointer<Msg> msg) { messages.append(msg->text()); });
            // All three commands get the y name so that OSC cannot fail for want of it; the
            // cancellation has to be the cause.
            const int r = cmd->Apply2Matrix(m.get(), {QStringLiteral("octane")}, false, KVB_OrvaneDLL_Control_Data(false, true));
            QVERIFY2(r != 0, qPrintable(QString::number(type, 16)));
            QCOMPARE(messages.size(), 1);
            QVERIFY(sameMatrix(*m, *m_gasoline));
        }
    }

    void nullAndEmptyMatricesAreRefused()
    {
        // Two commands are used because runOn connects anew on each call: one command run twice
        // would report its second failure twice and make 3 messages.
        NodeCommandPretreatSmoothingSG first, second;
        QStringList messages;
        QVERIFY(runOn(&first, nullptr, {}, &messages) != 0);
        NodeMatrix empty;
        QVERIFY(runOn(&second, &empty, {}, &messages) != 0);
        QCOMPARE(messages.size(), 2);
    }

    // Constructed with a parent only: the default name, owned by the parent.
    void parentOnlyConstruction()
    {
        NodeMatrix parent;
        // The parent matrix deletes its commands when it goes out of scope, so there is no delete
        // here.
        auto* snv = new NodeCommandPretreatSNV(&parent);
        QCOMPARE(snv->GetParent(), &parent);
        QCOMPARE(snv->GetName(), QStringLiteral("SNV"));
        auto* norm = new NodeCommandPretreatNormalize(&parent);
        QCOMPARE(parent.GetChildren().size(), 2);
        QCOMPARE(norm->fixedMethod(), -1);
    }

private:
    // Loaded once and only read afterwards; tests run commands on a Clone of it, so a change made
    // by one test cannot reach the next.
    std::unique_ptr<NodeMatrix> m_gasoline;
};


QTEST_GUILESS_MAIN(TestPretreatCommands)
#include "test_pretreat_commands.moc"
