// The range check of a batch before it runs: which parameters are held
// against the size of the data, what is offered, what a Yes writes, and
// when the check stops.
#include <QtTest>

#include <functional>
#include <memory>

#include "algorithms/models/ModelCodes.h"
#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/CommandModelRecord.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"

#include "support/MethodFamilies.h"

// Runs CommonOPAboutBatch::checkParameterRanges on small random matrices and batches of one or
// more commands, with message boxes replaced by a hook. The hook logs each box in g_boxes and
// takes its reply from g_answers, so a test queues answers, runs the check, then compares the
// questions, the notices and the values left in the commands. Offered values can depend on the
// stored defaults, which StoredDefaults changes for one case and restores afterwards. Both globals
// are shared by the tests, and loops over cases must clear or refill them before each check.
Q_DECLARE_METATYPE(arma::Col<unsigned int>)

using namespace KVB::Interfaces;
using C = CommonOPAboutBatch;

namespace {

// One box as the check raised it; the kind separates questions, which need an answer, from
// notices.
struct Box
{
    C::BoxKind kind;
    QString text;
};
QList<Box> g_boxes;
QList<bool> g_answers;

// Each box is logged first. Only a question uses up an answer, and with none left the reply is No:
// given {true}, a first question gets Yes and a second gets No. An unexpected extra question is
// therefore declined instead of being waited on.
bool answer(C::BoxKind kind, const QString& text)
{
    g_boxes << Box{kind, text};
    return kind == C::YesNoQuestion && !g_answers.isEmpty() && g_answers.takeFirst();
}

QStringList questions()
{
    QStringList out;
    for (const Box& b : g_boxes)
        if (b.kind == C::YesNoQuestion)
            out << b.text;
    return out;
}

QStringList notices()
{
    QStringList out;
    for (const Box& b : g_boxes)
        if (b.kind == C::OkNotice)
            out << b.text;
    return out;
}

// A matrix of n samples and p variables; with an axis, one X row from
// first to last.
std::unique_ptr<NodeMatrix> data(int n, int p, double first = 0, double last = 0)
{
    auto m = std::make_unique<NodeMatrix>(QStringLiteral("data"), arma::mat(n, p, arma::fill::randu), false, false);
    // Equal ends, as in the default 0 and 0, leave the matrix without an X axis. Otherwise
    // linspace includes both ends: 601 variables from 4000 to 10000 lie 10 apart.
    if (first != last)
        m->setX(arma::mat(arma::linspace<arma::rowvec>(first, last, p)));
    return m;
}

// The command joins the end of the batch, and the tests rely on that order when several commands
// are checked. The name is what appears in the message texts. The returned pointer is for reading
// the command back; no test deletes it.
template <class T>
T* add(NodeBase& batch, const QString& name)
{
    auto* c = new T;
    c->SetName(name);
    batch.PushBackChildNode(c);
    return c;
}

// Sets fields of a stored default record for one test and puts the old
// values back afterwards.
class StoredDefaults
{
public:
    void set(const QString& key, const char* field, double value)
    {
        auto* rec = NodeDefultValue::Instance()->getDefault<NodeCommand>(key);
        QVERIFY(rec);
        const QString f = QString::fromLatin1(field);
        const double old = rec->parmValue(f);
        // setParmValue returns an error text, empty on success. On a refusal QCOMPARE leaves the
        // method here, so no undo step is recorded for a write that did not happen.
        QCOMPARE(rec->setParmValue(f, value), QString());
        m_undo << [rec, f, old] { rec->setParmValue(f, old); };
    }
    // Model records take their scalars as one set, so the old set is copied, only maxPC is
    // changed, and the whole old set is put back later.
    void setModelMaxPC(const QString& key, int value)
    {
        auto* rec = NodeDefultValue::Instance()->getDefault<CommandModelRecord>(key);
        QVERIFY(rec);
        const ModelScalars old = rec->parms();
        ModelScalars next = old;
        next.maxPC = value;
        QVERIFY(rec->setParms(next));
        m_undo << [rec, old] { rec->setParms(old); };
    }
    ~StoredDefaults()
    {
        // Undone last to first, so a record passes back through the states it has already
        // accepted. This matters where one field limits another, as with the start and end of the
        // interpolation. A field set twice ends at its oldest value.
        for (int i = m_undo.size() - 1; i >= 0; --i)
            m_undo[i]();
    }

private:
    QList<std::function<void()>> m_undo;
};

// The prefix leaves its bracket open and this text closes it. With the left-window prefix, an
// empty name, 0, 120 and 7 the result is "Parameter Left Window Size (sg) is out of Range( [0
// 120] ), Do you Want to Re-set it to 7". The double spaces are part of the expected text.
QString outOfRange(const QString& prefix, const QString& name, int lo, int hi, int offered)
{
    return prefix + name + QStringLiteral(") is out of Range( [%1  %2] ), Do you Want to Re-set it to %3").arg(lo).arg(hi).arg(offered);
}

// Gives one segment number per sample: sizes 5, 10, 5, 5, 5 become five 0s, ten 1s, five 2s and so
// on. The sizes must add up to the number of samples, 30 in the tests here.
arma::Col<unsigned int> segmentsOfSizes(std::initializer_list<unsigned> sizes)
{
    std::vector<unsigned> v;
    unsigned s = 0;
    for (unsigned size : sizes) {
        v.insert(v.end(), size, s);
        ++s;
    }
    return arma::Col<unsigned int>(v);
}

} // namespace

class TestParameterRanges : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerMethodFamilies(); }
    void init()
    {
        g_boxes.clear();
        g_answers.clear();
        C::setBoxHook(&answer);
    }
    // Runs after a failed test too, so the hook does not stay set beyond the test that needed it.
    void cleanup() { C::setBoxHook(nullptr); }

    void allInRangeAsksNothing();
    void savitzkyGolayWindowsThenOrder();
    void offeredValueIsDefaultOnlyWhenInRange();
    void declinedResetStopsAndKeepsEarlierWrites();
    void variableSelectionAsksVariablesThenComponents();
    void crossValidationBound_data();
    void crossValidationBound();
    void interpolation();
    void movingWindowPls();
    void emptyRangeStops();
};

void TestParameterRanges::allInRangeAsksNothing()
{
    auto x = data(30, 120, 4000, 10000);
    NodeBatchTreatment batch;
    QVERIFY(add<NodeCommandPretreatInterpolate>(batch, "ip")->setParm(x->getX_Title().value(0), 5000, 2, 9000));
    QVERIFY(add<NodeCommandPretreatSmoothingSG>(batch, "sg")->setParm(7, 7, 2));
    QVERIFY(add<NodeCommandPretreatNormalizePeakNorm>(batch, "peak")->setParm(119));  // the last variable
    auto* uve = add<NodeCommandVarSelPLSUVE>(batch, "uve");
    // 23 is the largest value that fits: with 30 samples in five segments of 6, 24 remain for
    // calibration, and one less is allowed.
    QVERIFY(uve->setParm("Fold", 5) && uve->setParm("CVType", KVB::CV_Interleaved) && uve->setParm("MaxPC", 23));
    QVERIFY(uve->setParm0(0, 0, arma::Col<unsigned int>(), arma::Col<unsigned int>()));  // no limit on the variables kept
    auto* pls = add<NodeCommandModelPLS>(batch, "pls");
    ModelParms mp = pls->parms();
    mp.maxPC = 5;
    QVERIFY(pls->setParms(mp));

    QVERIFY(C::checkParameterRanges(x.get(), &batch));
    QVERIFY(g_boxes.isEmpty());

    // A batch without commands passes as well.
    NodeBatchTreatment empty;
    QVERIFY(C::checkParameterRanges(x.get(), &empty));
}

void TestParameterRanges::savitzkyGolayWindowsThenOrder()
{
    // On 120 variables a left window of 150 is out of 0..120; the order is
    // then held against the windows as they stand after the reset.
    struct Case
    {
        const char* what;
        int storedLeft, order;
        // Replies in the order of the questions; a No ends the check.
        QList<bool> answers;
        bool result;
        QStringList asked;  // suffixes after the prefix and name
        // Values expected in the command afterwards, whether or not the check passed.
        int left, polyOrder;
    };
    const QString left = QStringLiteral("Parameter Left Window Size (sg");
    const QString degree = QStringLiteral("Parameter Degree(sg");
    const Case cases[] = {
        {"stored default offered", 7, 2, {true}, true, {outOfRange(left, "", 0, 120, 7)}, 7, 2},
        {"stored default out of range", 200, 2, {true}, true, {outOfRange(left, "", 0, 120, 120)}, 120, 2},
        // An order of 12 does not fit 7 + 3 - 1: the window waits for the
        // order to be reset, then both are written.
        {"order follows the new window", 7, 12, {true, true}, true,
         {outOfRange(left, "", 0, 120, 7), outOfRange(degree, "", 1, 9, 2)}, 7, 2},
        {"order declined", 7, 12, {true, false}, false,
         {outOfRange(left, "", 0, 120, 7), outOfRange(degree, "", 1, 9, 2)}, 150, 12},
        {"window declined", 7, 2, {false}, false, {outOfRange(left, "", 0, 120, 7)}, 150, 2},
    };
    for (const Case& c : cases) {
        // Created inside the loop, so the stored defaults are restored before the next case sets
        // its own.
        StoredDefaults defaults;
        defaults.set(NodeCommandPretreatSmoothingSG::defaultKey(), "PolyOrder", 2);
        defaults.set(NodeCommandPretreatSmoothingSG::defaultKey(), "LeftWnd", c.storedLeft);
        auto x = data(20, 120);
        NodeBatchTreatment batch;
        auto* sg = add<NodeCommandPretreatSmoothingSG>(batch, "sg");
        // The order of 12 is accepted here because the windows are still 150 and 3. It stops
        // fitting only once the left window becomes 7, where the limit is 7 + 3 - 1 = 9.
        QVERIFY(sg->setParm(150, 3, c.order));
        g_boxes.clear();
        g_answers = c.answers;
        QCOMPARE(C::checkParameterRanges(x.get(), &batch), c.result);
        QCOMPARE(questions(), c.asked);
        QVERIFY2(notices().isEmpty(), c.what);
        // In the "order declined" case this is still 150 although the window question got a Yes:
        // the new window was waiting for an order that fits and was never written.
        QCOMPARE(sg->getLeftWnd(), c.left);
        QCOMPARE(sg->getRightWnd(), 3);
        QCOMPARE(sg->getPolyOrder(), c.polyOrder);
    }
}

void TestParameterRanges::offeredValueIsDefaultOnlyWhenInRange()
{
    // The peak index is kept 0-based and shown 1-based: 350 on 300
    // variables is out of 1..300.
    const QString prefix = QStringLiteral("Parameter PeakIndex (peak");
    // 500 lies outside 1..300, so the upper bound is offered; 10 is offered as it stands; 300
    // shows that the bound itself counts as inside.
    const struct
    {
        int storedDefault;  // 1-based
        int offered;
    } cases[] = {{500, 300}, {10, 10}, {300, 300}};
    for (const auto& c : cases) {
        StoredDefaults defaults;
        // The record counts from 0 like the command, so the 1-based number of the case goes in
        // less one: 500 is stored as 499.
        defaults.set(NodeCommandPretreatNormalizePeakNorm::defaultKey(), "PeakIndex", c.storedDefault - 1);
        auto x = data(10, 300);
        NodeBatchTreatment batch;
        auto* peak = add<NodeCommandPretreatNormalizePeakNorm>(batch, "peak");
        QVERIFY(peak->setParm(349));
        g_boxes.clear();
        g_answers = {true};
        QVERIFY(C::checkParameterRanges(x.get(), &batch));
        QCOMPARE(questions(), QStringList{outOfRange(prefix, "", 1, 300, c.offered)});
        // The accepted number is converted back on writing: an offered 300 must end as index 299.
        QCOMPARE(peak->getPeakIndex(), c.offered - 1);
    }
}

void TestParameterRanges::declinedResetStopsAndKeepsEarlierWrites()
{
    StoredDefaults defaults;
    defaults.set(NodeCommandPretreatSmoothingMoveAverage::defaultKey(), "LeftWnd", 7);
    auto x = data(10, 120);
    NodeBatchTreatment batch;
    auto* ma = add<NodeCommandPretreatSmoothingMoveAverage>(batch, "ma");
    QVERIFY(ma->setParm(150, 3));
    auto* gap = add<NodeCommandPretreatDerivativeGap>(batch, "gap");
    QVERIFY(gap->setParm(200, 1));
    auto* sg = add<NodeCommandPretreatSmoothingSG>(batch, "sg");
    QVERIFY(sg->setParm(300, 3, 2));
    // Yes for the moving average, No for the gap. The SG window of 300 is out of range too, but
    // the check must end before asking about it.
    g_answers = {true, false};
    QVERIFY(!C::checkParameterRanges(x.get(), &batch));
    QCOMPARE(questions().size(), 2);
    // Only the start is compared, because this test does not set the stored gap that decides the
    // offer. The upper bound is one less than the 120 variables.
    QVERIFY(questions().at(1).startsWith(QStringLiteral("Parameter Gap(gap) is out of Range( [1  119] )")));
    // The reset accepted before the No stays; it is not rolled back.
    QCOMPARE(ma->getLeftWnd(), 7);
    QCOMPARE(gap->getGap(), 200);
    QCOMPARE(sg->getLeftWnd(), 300);  // never reached
}

void TestParameterRanges::variableSelectionAsksVariablesThenComponents()
{
    // 30 samples, five interleaved segments of 6: at most 23 components.
    auto x = data(30, 200);
    NodeBatchTreatment batch;
    auto* uve = add<NodeCommandVarSelPLSUVE>(batch, "uve");
    QVERIFY(uve->setParm("Fold", 5) && uve->setParm("CVType", KVB::CV_Interleaved) && uve->setParm("MaxPC", 40));
    // 250 is above the 200 variables of the data. The threshold and the two lists get values of
    // their own so that the checks below can tell whether they survive.
    QVERIFY(uve->setParm0(0.5, 250, arma::Col<unsigned int>{3u}, arma::Col<unsigned int>{7u}));
    g_answers = {true, true};
    QVERIFY(C::checkParameterRanges(x.get(), &batch));
    QCOMPARE(questions(),
             (QStringList{outOfRange(QStringLiteral("Parameter Maximum Number of Variable(uve"), "", 1, 200, 200),
                          outOfRange(QStringLiteral("Parameter Maximum Number of PCs(uve"), "", 1, 23, 10)}));
    QCOMPARE(uve->getMaxVarNum(), 200);
    QCOMPARE(uve->parms().maxPC, 10);
    // setParm0 takes the variable limit together with the threshold and both lists, so a reset of
    // the limit must hand the others on unchanged.
    QCOMPARE(uve->getThredShold(), 0.5);
    QCOMPARE(uve->getForcedIn().n_elem, arma::uword(1));

    // 0 keeps no limit on the variables, which fits any data.
    QVERIFY(uve->setParm0(0.5, 0, arma::Col<unsigned int>(), arma::Col<unsigned int>()));
    g_boxes.clear();
    // The component count is already 10 from the first check, so only the limit of 0 could raise a
    // question here.
    QVERIFY(C::checkParameterRanges(x.get(), &batch));
    QVERIFY(g_boxes.isEmpty());
}

// The bound is the samples left when the largest segment is held out, less one: 30 - 6 - 1 = 23,
// 30 - 8 - 1 = 21 for segments of 8, 8, 7 and 7, and 30 - 10 - 1 = 19. Rows at the bound expect no
// question; rows just above it expect one.
void TestParameterRanges::crossValidationBound_data()
{
    QTest::addColumn<bool>("model");
    QTest::addColumn<int>("fold");                  // interleaved, for the selection
    // A column of this type needs the metatype declaration at the top of the file.
    QTest::addColumn<arma::Col<unsigned int>>("segments");  // custom, for the model
    QTest::addColumn<int>("maxPC");
    // Read only for the model rows; the selection rows carry 0.
    QTest::addColumn<int>("storedMaxPC");
    QTest::addColumn<QString>("asked");

    const arma::Col<unsigned int> none;
    const QString pcs = QStringLiteral("Parameter Maximum Number of PCs(cmd");
    QTest::newRow("selection, 5 x 6, at the bound") << false << 5 << none << 23 << 0 << QString();
    QTest::newRow("selection, 5 x 6, above") << false << 5 << none << 24 << 0 << outOfRange(pcs, "", 1, 23, 10);
    QTest::newRow("selection, 8 8 7 7") << false << 4 << none << 22 << 0 << outOfRange(pcs, "", 1, 21, 10);
    QTest::newRow("model, 5 x 6, default fits") << true << 0 << segmentsOfSizes({6, 6, 6, 6, 6}) << 24 << 12
                                               << outOfRange(pcs, "", 1, 23, 12);
    QTest::newRow("model, 5 x 6, default too big") << true << 0 << segmentsOfSizes({6, 6, 6, 6, 6}) << 24 << 50
                                                  << outOfRange(pcs, "", 1, 23, 23);
    // The largest segment comes second, so a bound worked out from the first segment would be
    // wrong: 30 - 5 - 1 gives 24, not 19.
    QTest::newRow("model, 10 5 5 5 5") << true << 0 << segmentsOfSizes({5, 10, 5, 5, 5}) << 20 << 50
                                      << outOfRange(pcs, "", 1, 19, 19);
    QTest::newRow("model, 10 5 5 5 5, at the bound") << true << 0 << segmentsOfSizes({5, 10, 5, 5, 5}) << 19 << 50
                                                    << QString();
}

void TestParameterRanges::crossValidationBound()
{
    QFETCH(bool, model);
    QFETCH(int, fold);
    QFETCH(arma::Col<unsigned int>, segments);
    QFETCH(int, maxPC);
    QFETCH(int, storedMaxPC);
    QFETCH(QString, asked);

    StoredDefaults defaults;
    auto x = data(30, 100);
    NodeBatchTreatment batch;
    // Reads the component count back from whichever command the row builds, so the final check is
    // shared.
    std::function<int()> held;
    if (model) {
        defaults.setModelMaxPC(NodeCommandModelPLS::defaultKey(), storedMaxPC);
        auto* pls = add<NodeCommandModelPLS>(batch, "cmd");
        // Must come before parms() is copied. setParms writes the whole set back, so an earlier
        // copy would undo the segments set here.
        C::applyCVToModels(x.get(), pls, KVB::CV_Custom, 5, 1, segments);
        ModelParms mp = pls->parms();
        mp.maxPC = maxPC;
        QVERIFY(pls->setParms(mp));
        held = [pls] { return pls->getMaxPC(); };
    } else {
        auto* uve = add<NodeCommandVarSelPLSUVE>(batch, "cmd");
        QVERIFY(uve->setParm("MaxPC", maxPC));
        C::applyCVToVarSels(uve, KVB::CV_Interleaved, fold, 1, arma::Col<unsigned int>());
        held = [uve] { return uve->parms().maxPC; };
    }
    g_answers = {true};
    QVERIFY(C::checkParameterRanges(x.get(), &batch));
    QCOMPARE(questions(), asked.isEmpty() ? QStringList() : QStringList{asked});
    // The offered value is the last word of the expected question, so "... Re-set it to 23" gives
    // 23.
    if (!asked.isEmpty())
        QCOMPARE(held(), asked.section(' ', -1).toInt());
}

void TestParameterRanges::interpolation()
{
    // The axis runs from 4000 to 10000.
    const QString startQ = QStringLiteral("Parameter(x New Start) (ip) is out of the Range( [4000  10000) ), Do you Want to Reset it to %1");
    // The brackets differ on purpose: the start may equal the first axis value but not the last,
    // and the end the other way round.
    const QString endQ = QStringLiteral("Parameter(x New End) (ip) is out of Range( (4000  10000] ), Do you Want to Reset it to %1");
    const QString notAbove = QStringLiteral("Pretreat(ip): Parameter xNewEnd is Less than (or Equal to) xNewStart, Please Re-set it.");
    struct Case
    {
        const char* what;
        double start, end, storedStart, storedEnd;
        bool result;
        // Questions and notices are listed apart, because a case can accept a reset and still end
        // with a notice.
        QStringList asked, told;
        double startAfter, endAfter;
    };
    // A stored default is offered if it lies in the range. Otherwise the start falls back to 9999,
    // one below the excluded 10000, and the end to 10000. In the last case the accepted start of
    // 9000 is above the end of 8000, which is itself in range, so nothing is written and the start
    // stays 3000.
    const Case cases[] = {
        {"end at the axis end", 5000, 10000, 1000, 20000, true, {}, {}, 5000, 10000},
        {"start offered from the defaults", 3000, 9000, 5000, 20000, true, {startQ.arg(5000)}, {}, 5000, 9000},
        {"start default outside", 3000, 10000, 1000, 20000, true, {startQ.arg(9999)}, {}, 9999, 10000},
        {"end offered from the defaults", 5000, 12000, 1000, 8000, true, {endQ.arg(8000)}, {}, 5000, 8000},
        // The start waits for the end to move above it.
        {"end at the axis start", 3000, 4000, 5000, 20000, true, {startQ.arg(5000), endQ.arg(10000)}, {}, 5000, 10000},
        {"start reset above the end", 3000, 8000, 9000, 20000, false, {startQ.arg(9000)}, {notAbove}, 3000, 8000},
    };
    for (const Case& c : cases) {
        StoredDefaults defaults;
        // The record, too, keeps its start below its end: the end goes first.
        defaults.set(NodeCommandPretreatInterpolate::defaultKey(), "xNewEnd", c.storedEnd);
        defaults.set(NodeCommandPretreatInterpolate::defaultKey(), "xNewStart", c.storedStart);
        auto x = data(5, 601, 4000, 10000);
        NodeBatchTreatment batch;
        auto* ip = add<NodeCommandPretreatInterpolate>(batch, "ip");
        QVERIFY(ip->setParm(x->getX_Title().value(0), c.start, 10, c.end));
        g_boxes.clear();
        // Enough for both questions. Answers a case does not use are replaced in the next round.
        g_answers = {true, true};
        QVERIFY2(C::checkParameterRanges(x.get(), &batch) == c.result, c.what);
        QCOMPARE(questions(), c.asked);
        QCOMPARE(notices(), c.told);
        QCOMPARE(ip->getxNewStart(), c.startAfter);
        QCOMPARE(ip->getxNewEnd(), c.endAfter);
    }

    // Data without the axis the command reads cannot be checked.
    auto bare = data(5, 50);
    NodeBatchTreatment batch;
    // The command's own numbers are in order, so the refusal comes from the data alone. It is a
    // notice, not a question, since no reset could help.
    QVERIFY(add<NodeCommandPretreatInterpolate>(batch, "ip")->setParm(QString(), 4000, 10, 5000));
    g_boxes.clear();
    QVERIFY(!C::checkParameterRanges(bare.get(), &batch));
    QCOMPARE(notices(), QStringList{QStringLiteral("Pretreat(ip): the data have no X axis to interpolate from.")});
}

void TestParameterRanges::movingWindowPls()
{
    // On 100 variables the window lies in 7..50 and must be odd; the
    // declared default window is 10, offered as 9.
    const QString window = QStringLiteral("Parameter Window Size(mw");
    const QString pcs = QStringLiteral("Parameter Maximum Number of PCs(mw");
    struct Case
    {
        int window, maxPC;
        QStringList asked;
        int windowAfter, maxPCAfter;
    };
    // An even window inside the range goes to the odd number below it, 12 to 11. The components
    // are then held against the window after its reset, less one: with 9 the limit is 8, so 5
    // passes and 20 becomes 8. In the last case 10 components sit exactly at the limit of a window
    // of 11.
    const Case cases[] = {
        {12, 5, {QStringLiteral("Parameter Window Size of Variable Selection should be Odd, Do you Want to Re-set it to 11")}, 11, 5},
        {60, 5, {outOfRange(window, "", 7, 50, 9)}, 9, 5},
        {60, 20, {outOfRange(window, "", 7, 50, 9), outOfRange(pcs, "", 1, 8, 8)}, 9, 8},
        {11, 10, {}, 11, 10},
    };
    for (const Case& c : cases) {
        auto x = data(40, 100);
        NodeBatchTreatment batch;
        auto* mw = add<NodeCommandVarSelMWPLS>(batch, "mw");
        QVERIFY(mw->setParm("WindowWidth", c.window) && mw->setParm("MaxPC", c.maxPC));
        g_boxes.clear();
        g_answers = {true, true};
        QVERIFY(C::checkParameterRanges(x.get(), &batch));
        QCOMPARE(questions(), c.asked);
        QCOMPARE(mw->parms().windowWidth, c.windowAfter);
        QCOMPARE(mw->parms().maxPC, c.maxPCAfter);
    }
}

void TestParameterRanges::emptyRangeStops()
{
    // Data too small for a parameter: nothing invalid is offered, the
    // user is told and the check stops.
    {
        // The gap may go up to one less than the number of variables, so a single variable gives
        // the range 1..0.
        auto x = data(10, 1);
        NodeBatchTreatment batch;
        auto* gap = add<NodeCommandPretreatDerivativeGap>(batch, "gap");
        QVERIFY(gap->setParm(5, 1));
        QVERIFY(!C::checkParameterRanges(x.get(), &batch));
        QVERIFY(questions().isEmpty());
        QCOMPARE(notices(), QStringList{QStringLiteral("Parameter Gap(gap) has no valid value on these data: its Range( [1  0] ) is empty, the data are too small for it.")});
        // The value is left as it was, although it does not fit the data.
        QCOMPARE(gap->getGap(), 5);
    }
    {
        g_boxes.clear();
        // The upper bound for the window is half the variables, 50 on 100. Half of 12 is 6, below
        // the lower bound of 7, so no window fits.
        auto x = data(40, 12);
        NodeBatchTreatment batch;
        add<NodeCommandVarSelMWPLS>(batch, "mw");
        QVERIFY(!C::checkParameterRanges(x.get(), &batch));
        // A single notice shows that the check ended at the window and did not go on to the
        // components.
        QCOMPARE(notices().size(), 1);
        QVERIFY(notices().at(0).startsWith(QStringLiteral("Parameter Window Size(mw) has no valid value")));
    }
}

QTEST_MAIN(TestParameterRanges)
#include "test_parameter_ranges.moc"
