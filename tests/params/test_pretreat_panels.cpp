// The pretreatment parameter panels: built on a command they show its
// values and write nothing; edits apply the panel's own couplings and then
// write the command once; the stored defaults fill them; and what they build
// goes with them.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "params/PreCalculatePropertyDlg.h"
#include "params/PreDerivativeGapSegPropertyDlg.h"
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"
#include "params/PreSmoothingMoveAveragePropertyDlg.h"
#include "params/PreSmoothingSGPropertyDlg.h"
#include "params/preDerivativeDiffPropertyDlg.h"
#include "params/preDerivativeGapPropertyDlg.h"
#include "params/preNormalizePropertyDlg.h"
#include "params/preSmoothingMedianFilterPropertyDlg.h"
#include "params/preSmoothingPLSPropertyDlg.h"
#include "params/pretreatAlimentCOWPropertyDlg.h"
#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"
#include "params/pretreatCenterScalePropertyDlg.h"
#include "params/pretreatDeTrendingPropertyDlg.h"
#include "params/pretreatDerivativeSGPropertyDlg.h"
#include "params/pretreatInterpolatePropertyDlg.h"
#include "params/pretreatMSCPropertyDlg.h"
#include "params/pretreatNoisePropertyDlg.h"
#include "params/pretreatOSCPropertyDlg.h"
#include "params/pretreatQuantileNormPropertyDlg.h"
#include "params/pretreatReduceAveragePropertyDlg.h"

using namespace KVB::Interfaces;
namespace CDataPretreat = KVB::CDataPretreat;

namespace {

// A widget and the value it should show: a number for spin boxes, the item
// data for combo boxes (the current text when the value is a string), the
// check state for radio buttons.
struct Shown
{
    // The widget belongs to the panel that shown() was called on, so a list of these must be used
    // before that panel is destroyed.
    QWidget* widget;
    QVariant value;
};

// Compares the list entry by entry. The QVERIFY2 and QFAIL macros return only from this function,
// so the first mismatch ends the list and marks the test failed, but the caller carries on;
// everyPanel relies on this to reach its restoring step.
void expectShown(const QList<Shown>& list)
{
    for (const Shown& s : list) {
        // The messages carry the object name and class because one data row checks several boxes,
        // and the row name alone would not tell which of them was wrong.
        const QByteArray what = s.widget->objectName().toUtf8() + " " + s.widget->metaObject()->className();
        if (auto* spin = qobject_cast<QSpinBox*>(s.widget)) {
            QVERIFY2(spin->value() == s.value.toInt(), QByteArray(what + " shows " + QByteArray::number(spin->value())).constData());
        } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(s.widget)) {
            // qFuzzyCompare works relative to its operands, so near zero it rejects even tiny
            // rounding differences. Adding 1.0 to both sides gives small values such as 0.004 a
            // tolerance of about 1e-12.
            QVERIFY2(qFuzzyCompare(dspin->value() + 1.0, s.value.toDouble() + 1.0),
                     QByteArray(what + " shows " + QByteArray::number(dspin->value())).constData());
        } else if (auto* combo = qobject_cast<QComboBox*>(s.widget)) {
            // The type of the expected value selects the comparison: a string is matched against
            // the visible text, anything else against the integer item data. A code must therefore
            // be passed as an int, not as its label.
            if (s.value.type() == QVariant::String)
                QVERIFY2(combo->currentText() == s.value.toString(), QByteArray(what + " shows " + combo->currentText().toUtf8()).constData());
            else
                QVERIFY2(combo->currentData().toInt() == s.value.toInt(), QByteArray(what + " shows " + combo->currentText().toUtf8()).constData());
        } else if (auto* radio = qobject_cast<QRadioButton*>(s.widget)) {
            QVERIFY2(radio->isChecked() == s.value.toBool(), what.constData());
        } else {
            // Reached when a case lists a widget with no branch above. Failing here keeps a new
            // kind of widget from passing unchecked.
            QFAIL("a widget kind the test does not know");
        }
    }
}

// Every declared value of a command, for "nothing changed" checks.
QStringList declared(const NodeCommand* cmd)
{
    // Builds one "key=value" string per declared field in table order, so two snapshots of the
    // same command can be compared with QCOMPARE. Numbers are printed with 17 significant digits,
    // enough to tell any two different doubles apart, so a change by rounding shows up as well.
    QStringList out;
    for (const ParmField& f : cmd->parmTable()->fields())
        out << f.key + QLatin1Char('=')
                   + (f.kind == ParmField::Text ? cmd->parmText(f.key) : QString::number(cmd->parmValue(f.key), 'g', 17));
    return out;
}

// One panel class: a command of its class with values unlike the defaults,
// the panel built on a node, what it should show, its stored defaults.
struct PanelCase
{
    // Returns a new command that the caller owns; everyPanel puts it into a unique_ptr.
    std::function<NodeCommand*()> makeCommand;           // configured
    std::function<void(NodeCommand*)> configure;         // the same values into a record
    // Gives the shared default record itself, not a copy. Whoever changes it must put the old
    // values back, because later rows and tests read the same object.
    std::function<NodeCommand*()> record;
    // Must accept a null node as well: everyPanel uses it to build the panel without a command.
    std::function<QObject*(NodeBase*)> build;
    std::function<QGroupBox*(QObject*)> groupBox;
    // The flag is true after the stored defaults were loaded. It exists for panels whose defaults
    // do not lead to the same display as a command with those values, such as normalisation.
    std::function<QList<Shown>(QObject*, bool fromDefaults)> shown;
    std::function<void(QObject*)> loadDefaults;
};

// Wraps the concrete panel and command types in functions that take only base pointers, so that a
// single data column can hold all the rows. Panel and Cmd must be written out at the call, since a
// lambda cannot be deduced as a std::function; its auto* parameter then takes its type from the
// signature here. Rec is the class whose default record the panel reads, when that is not Cmd.
template <class Panel, class Cmd, class Rec = Cmd>
PanelCase panelCase(std::function<void(Cmd*)> configure, std::function<Panel*(NodeBase*)> build,
                    std::function<QList<Shown>(Panel*, bool)> shown)
{
    PanelCase c;
    c.makeCommand = [configure] {
        auto* cmd = new Cmd;
        // A failed QVERIFY inside configure leaves only the lambda, so the command is still
        // returned, perhaps unconfigured, with the test already marked as failed.
        configure(cmd);
        return cmd;
    };
    // The record is cast to Cmd before the values go in, so Rec has to be Cmd or a class derived
    // from it. Otherwise the cast gives null and configure would call through it.
    c.configure = [configure](NodeCommand* n) { configure(qobject_cast<Cmd*>(n)); };
    c.record = [] { return Rec::defaultRecord(); };
    c.build = [build](NodeBase* n) { return build(n); };
    // An unchecked cast, valid because the object passed in comes from build of the same case. The
    // accessors of one case must not be given the panel of another.
    c.groupBox = [](QObject* p) { return static_cast<Panel*>(p)->mGroupBox; };
    c.shown = [shown](QObject* p, bool d) { return shown(static_cast<Panel*>(p), d); };
    c.loadDefaults = [](QObject* p) { static_cast<Panel*>(p)->setParaDefaultValue(); };
    return c;
}

// Serves both as the options of the COW row and as the vector cowReferenceSample expects to find
// after the panel has written. Changing it affects both tests.
const arma::Col<unsigned int> kCowOptions{0u, 1u, 0u, 0u, 0u};

} // namespace

// Lets a QVariant carry the case, which addColumn and QFETCH need. It has to stand at global scope
// and after the full definition of PanelCase.
Q_DECLARE_METATYPE(PanelCase)

class TestPretreatPanels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the first test function. With the C locale the decimal separator is
    // a dot, so typed keys such as "12.5" and expected texts such as "5.00 %" do not depend on the
    // machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Qt Test pairs the two slots by name: the function ending in _data fills the table, and
    // everyPanel then runs once for each row.
    void everyPanel_data();
    void everyPanel();

    void gaussianDeviationWritesOnce();
    void synchronisedWindowsWriteOnce();
    void syncDefaultsEndOnTheStoredRightSize();
    void sgOrderLimits();
    void refusedWriteShowsTheCommand();
    void gapOddRule();
    void gapSegmentOddRule();
    void normalisationChoice();
    void normalisationDefaultsKeepAFixedMethod();
    void reduceAverageChoice();
    void noisePercentage();
    void cowReferenceSample();
    void interpolationStartBelowEnd();
    void interpolationTypedKeyByKey_data();
    void interpolationTypedKeyByKey();
    void interpolationKeepsTheNameAnEmptyBoxCannotShow();
    void oscYChoiceWritesNothing();
    void centreScaleKeepsCodesItDoesNotList();
    void rangesFollowTheDeclarations();
    void groupBoxLivesWithItsHost();
    void calculationPanel();
};

// Each row gives values the command accepts, which the QVERIFY around setParm confirms, and the
// same numbers as the boxes should show them. Where the display uses another unit or counts from
// one, the two sides differ on purpose.
void TestPretreatPanels::everyPanel_data()
{
    QTest::addColumn<PanelCase>("c");
    QTest::newRow("Gaussian") << panelCase<PreSmoothingGaussiaFilterPropertyDlg, NodeCommandPretreatSmoothingGaussiaFilter>(
        [](auto* c) { QVERIFY(c->setParm(4, 4, 2.5)); },
        [](NodeBase* n) { return new PreSmoothingGaussiaFilterPropertyDlg(n, nullptr, false); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinLeftWnd, 4}, {p->mSpinRightWnd, 4}, {p->mDSpinStd, 2.5}}; });
    // The two sizes are equal because this panel couples them even with its box hidden. Stored
    // sizes of 4 and 6 would end up as 6 and 6 when the defaults are loaded, which a separate test
    // covers.
    QTest::newRow("moving average") << panelCase<PreSmoothingMoveAveragePropertyDlg, NodeCommandPretreatSmoothingMoveAverage>(
        [](auto* c) { QVERIFY(c->setParm(6, 6)); },
        [](NodeBase* n) { return new PreSmoothingMoveAveragePropertyDlg(n, nullptr, false); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinLeftWnd, 6}, {p->mSpinRightWnd, 6}}; });
    QTest::newRow("median") << panelCase<preSmoothingMedianFilterPropertyDlg, NodeCommandPretreatSmoothingMedianFilter>(
        [](auto* c) { QVERIFY(c->setParm(8, 8)); },
        [](NodeBase* n) { return new preSmoothingMedianFilterPropertyDlg(n, nullptr, true); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinLeftWnd, 8}, {p->mSpinRightWnd, 8}}; });
    QTest::newRow("SG smoothing") << panelCase<PreSmoothingSGPropertyDlg, NodeCommandPretreatSmoothingSG>(
        [](auto* c) { QVERIFY(c->setParm(5, 5, 4)); },
        [](NodeBase* n) { return new PreSmoothingSGPropertyDlg(n, nullptr, false); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinLeftWnd, 5}, {p->mSpinRightWnd, 5}, {p->mSpinPolyOrder, 4}}; });
    QTest::newRow("PLS smoothing") << panelCase<preSmoothingPLSPropertyDlg, NodeCommandPretreatSmoothingPLS>(
        [](auto* c) { QVERIFY(c->setParm(250.5, 3)); },
        [](NodeBase* n) { return new preSmoothingPLSPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mDSpinLambda, 250.5}, {p->mSpinOrderDiff, 3}}; });
    // The command counts variables from zero and the box from one, so the stored 8 shows as 9. The
    // panel takes its defaults from the record of the peak command, hence the third template
    // argument.
    QTest::newRow("normalisation") << panelCase<preNormalizePropertyDlg, NodeCommandPretreatNormalize, NodeCommandPretreatNormalizePeakNorm>(
        [](auto* c) { QVERIFY(c->setParm(CDataPretreat::NormalizePeak, 8)); },
        [](NodeBase* n) { return new preNormalizePropertyDlg(n); },
        // The defaults check area and keep the stored peak variable.
        [](auto* p, bool d) { return QList<Shown>{{p->mRadioPeak, !d}, {p->mRadioArea, d}, {p->mSpinPeakIndex, 9}}; });
    QTest::newRow("gap") << panelCase<preDerivativeGapPropertyDlg, NodeCommandPretreatDerivativeGap>(
        [](auto* c) { QVERIFY(c->setParm(7, 3)); },
        [](NodeBase* n) { return new preDerivativeGapPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinNGap, 7}, {p->mSpinOrder, 3}}; });
    QTest::newRow("gap-segment") << panelCase<PreDerivativeGapSegPropertyDlg, NodeCommandPretreatDerivativeGapSeg>(
        [](auto* c) { QVERIFY(c->setParm(7, 9, 2)); },
        [](NodeBase* n) { return new PreDerivativeGapSegPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinSeg, 7}, {p->mSpinGap, 9}, {p->mSpinOrder, 2}}; });
    // The values respect one another's limits: windows of 6 and 6 leave room for a polynomial
    // order of 4, and a derivative order of 2 is below both 4 and the cap of 3. No box has a
    // reason to correct its neighbour.
    QTest::newRow("SG derivative") << panelCase<pretreatDerivativeSGPropertyDlg, NodeCommandPretreatDerivativeSG>(
        [](auto* c) { QVERIFY(c->setParm(6, 6, 4, 2)); },
        [](NodeBase* n) { return new pretreatDerivativeSGPropertyDlg(n, nullptr, true); },
        [](auto* p, bool) {
            return QList<Shown>{{p->mSpinLeftWnd, 6}, {p->mSpinRightWnd, 6}, {p->mSpinPolyOrder, 4}, {p->mSpinDerivOrder, 2}};
        });
    QTest::newRow("difference") << panelCase<preDerivativeDiffPropertyDlg, NodeCommandPretreatDerivativeDiff>(
        [](auto* c) { QVERIFY(c->setParm(3)); },
        [](NodeBase* n) { return new preDerivativeDiffPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinOrder, 3}}; });
    QTest::newRow("airPLS") << panelCase<pretreatBaseLineRemoveAirPLSPropertyDlg, NodeCommandPretreatBaseLineRemoveAirPLS>(
        [](auto* c) { QVERIFY(c->setParm(1234.5, 0.25, 0.07, 3, 0.004, 40)); },
        [](NodeBase* n) { return new pretreatBaseLineRemoveAirPLSPropertyDlg(n); },
        [](auto* p, bool) {
            return QList<Shown>{{p->mDSpinLambda, 1234.5}, {p->mDSpinWEP, 0.25}, {p->mDSpinDP, 0.07},
                                {p->mSpinOrderDiff, 3}, {p->mDSpinNoise, 0.004}, {p->mSpinMaxIter, 40}};
        });
    QTest::newRow("detrending") << panelCase<pretreatDeTrendingPropertyDlg, NodeCommandPretreatDeTrending>(
        [](auto* c) { QVERIFY(c->setParm(3)); },
        [](NodeBase* n) { return new pretreatDeTrendingPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinPolyOrder, 3}}; });
    QTest::newRow("MSC") << panelCase<pretreatMSCPropertyDlg, NodeCommandPretreatMSC>(
        [](auto* c) { QVERIFY(c->setParm(CDataPretreat::MSCCommonAmplification)); },
        [](NodeBase* n) { return new pretreatMSCPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mComboMethod, int(CDataPretreat::MSCCommonAmplification)}}; });
    QTest::newRow("OSC") << panelCase<pretreatOSCPropertyDlg, NodeCommandPretreatOSC>(
        [](auto* c) { QVERIFY(c->setParm(3, CDataPretreat::OSCDirect)); },
        [](NodeBase* n) { return new pretreatOSCPropertyDlg(n); },
        [](auto* p, bool d) {
            // The component count is compared in both situations, the variant box only after the
            // defaults were loaded. That a command's own variant survives an edit is checked in
            // oscYChoiceWritesNothing.
            QList<Shown> s{{p->mSpinLVs, 3}};
            if (d)
                s << Shown{p->mComboMethod, int(CDataPretreat::OSCDirect)};
            return s;
        });
    // The combo box is compared by item data, so the expected 1 is the code behind "Sample" and
    // not its place in the list.
    QTest::newRow("reduce average") << panelCase<pretreatReduceAveragePropertyDlg, NodeCommandPretreatReduceAverage>(
        [](auto* c) { QVERIFY(c->setParm(NodeCommandPretreatReduceAverage::Sample, 4)); },
        [](NodeBase* n) { return new pretreatReduceAveragePropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mComboRowCol, 1}, {p->mSpinFactor, 4}}; });
    // The command stores the noise level as a fraction and the box shows percent: 0.125 appears as
    // 12.5. The deviation of 0.004 is readable only because its box has three decimals.
    QTest::newRow("noise") << panelCase<pretreatNoisePropertyDlg, NodeCommandPretreatNoise>(
        [](auto* c) { QVERIFY(c->setParm(0.125, 0.004)); },
        [](NodeBase* n) { return new pretreatNoisePropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mDSpinNoiseLevel, 12.5}, {p->mDSpinStd, 0.004}}; });
    // The axis name is not among the shown values, since the name box is empty here. Its survival
    // is still covered, because the snapshot taken by declared() includes the text fields.
    QTest::newRow("interpolation") << panelCase<pretreatInterpolatePropertyDlg, NodeCommandPretreatInterpolate>(
        [](auto* c) { QVERIFY(c->setParm(QStringLiteral("Wavelength"), 900.5, 0.5, 2000.25)); },
        [](NodeBase* n) { return new pretreatInterpolatePropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mDSpinStart, 900.5}, {p->mDSpinInterval, 0.5}, {p->mDSpinEnd, 2000.25}}; });
    // Both expectations are codes held as item data; -1 stands for no centring and must not be
    // read as "no item selected".
    QTest::newRow("centring and scaling") << panelCase<pretreatCenterScalePropertyDlg, NodeCommandPretreatCenterScale>(
        [](auto* c) { QVERIFY(c->setParm(CDataPretreat::CenterNone, CDataPretreat::ScaleStandardDeviation)); },
        [](NodeBase* n) { return new pretreatCenterScalePropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mComboCenter, -1}, {p->mComboScale, 1}}; });
    // The reference sample is counted from zero in the command and from one in the box, so 4 shows
    // as 5. Segment and slack are shown unchanged.
    QTest::newRow("COW") << panelCase<pretreatAlimentCOWPropertyDlg, NodeCommandPretreatAlimentCOW>(
        [](auto* c) { QVERIFY(c->setParm(4, 30, 3, kCowOptions)); },
        [](NodeBase* n) { return new pretreatAlimentCOWPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mSpinRefSample, 5}, {p->mSpinSegment, 30}, {p->mSpinSlack, 3}}; });
    QTest::newRow("quantile") << panelCase<pretreatQuantileNormPropertyDlg, NodeCommandPretreatQuantileNorm>(
        [](auto* c) { QVERIFY(c->setParm(CDataPretreat::QuantileNormMedian)); },
        [](NodeBase* n) { return new pretreatQuantileNormPropertyDlg(n); },
        [](auto* p, bool) { return QList<Shown>{{p->mComboMethod, int(CDataPretreat::QuantileNormMedian)}}; });
}

// Runs three stages for a row: a panel on a configured command, a panel without a node, and that
// same bare panel after loading the stored defaults.
void TestPretreatPanels::everyPanel()
{
    QFETCH(PanelCase, c);

    // Built on a command: its values, nothing written, nothing announced.
    std::unique_ptr<NodeCommand> cmd(c.makeCommand());
    // Taken before the panel exists, so that anything the constructor writes into the command
    // shows up as a difference.
    const QStringList before = declared(cmd.get());
    {
        // Held as a QObject because the panels share no closer type here; the virtual destructor
        // makes deletion through it correct. The inner scope ends before cmd does, so the panel
        // cannot outlive the command it points to.
        std::unique_ptr<QObject> panel(c.build(cmd.get()));
        // The string form of SIGNAL is needed because the static type is QObject, which has no
        // paraChanged to take a member pointer of. The signal is looked up at run time.
        QSignalSpy changed(panel.get(), SIGNAL(paraChanged()));
        expectShown(c.shown(panel.get(), false));
        QCOMPARE(declared(cmd.get()), before);
        QCOMPARE(changed.count(), 0);
        // The group box and everything in it go with a panel no host took.
        QPointer<QGroupBox> box = c.groupBox(panel.get());
        // Confirms that the pointer was set to begin with. Without this, a null group box would
        // satisfy the check after the reset.
        QVERIFY(box);
        panel.reset();
        QVERIFY(!box);
    }

    // Without a node: every box at its minimum.
    std::unique_ptr<QObject> bare(c.build(nullptr));
    // findChildren searches the whole tree below the group box, so nested boxes are included,
    // while a box the panel keeps outside the group box is not reached.
    QGroupBox* box = c.groupBox(bare.get());
    for (QSpinBox* s : box->findChildren<QSpinBox*>())
        QVERIFY2(s->value() == s->minimum(), qPrintable(QString::number(s->value())));
    for (QDoubleSpinBox* s : box->findChildren<QDoubleSpinBox*>())
        QVERIFY2(s->value() == s->minimum(), qPrintable(QString::number(s->value())));

    // The stored defaults, after setParaDefaultValue; the record is put back.
    NodeCommand* rec = c.record();
    // The steps below dereference the record, so a missing one has to stop the row here.
    QVERIFY(rec);
    // A copy of the shared record's values, taken before configure overwrites them.
    std::unique_ptr<NodeBase> saved(rec->Clone());
    c.configure(rec);
    // The bare panel has no command, so the defaults can reach only its boxes. What expectShown
    // finds must have come from the record.
    c.loadDefaults(bare.get());
    expectShown(c.shown(bare.get(), true));
    // Puts the old values back so that other tests see the record as it was. A mismatch in
    // expectShown does not skip this line, because its macros return only from the helper.
    QVERIFY(rec->copyParmsFrom(qobject_cast<NodeCommand*>(saved.get())));
}

void TestPretreatPanels::gaussianDeviationWritesOnce()
{
    NodeCommandPretreatSmoothingGaussiaFilter cmd;
    // The windows are unequal on purpose. If editing the deviation also ran the window coupling, 3
    // and 5 would become equal and the checks below would catch it.
    QVERIFY(cmd.setParm(3, 5, 1.0));
    PreSmoothingGaussiaFilterPropertyDlg panel(&cmd, nullptr, true);
    QSignalSpy changed(&panel, SIGNAL(paraChanged()));
    panel.mDSpinStd->setValue(2.5);
    // One edit must lead to one announcement; a second would mean that the command was written
    // twice or in steps.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(cmd.getLeftWnd(), 3);
    QCOMPARE(cmd.getRightWnd(), 5);
    QCOMPARE(cmd.getStd(), 2.5);
}

void TestPretreatPanels::synchronisedWindowsWriteOnce()
{
    // Typing 7 into the left window (right 5): the right follows before the
    // one write, so the command never holds (7, 5).
    NodeCommandPretreatSmoothingMedianFilter cmd;
    QVERIFY(cmd.setParm(5, 5));
    preSmoothingMedianFilterPropertyDlg panel(&cmd, nullptr, true);
    QList<QPair<int, int>> seen;
    // The slot reads the command at the moment of each announcement. An intermediate state such as
    // (7, 5) would appear as an extra pair in the list, which comparing only the final values
    // would miss.
    connect(&panel, &preSmoothingMedianFilterPropertyDlg::paraChanged, this,
            [&] { seen << qMakePair(cmd.getLeftWnd(), cmd.getRightWnd()); });
    panel.mSpinLeftWnd->setValue(7);
    QCOMPARE(seen, (QList<QPair<int, int>>{{7, 7}}));
    QCOMPARE(panel.mSpinRightWnd->value(), 7);

    // Unsynchronised the windows go their own ways; checking the box again
    // gives the left size to the right window.
    seen.clear();
    panel.mCheckSync->setChecked(false);
    // Unchecking only lifts the coupling. Both windows stay at 7 and there is nothing to write.
    QVERIFY(seen.isEmpty());
    panel.mSpinLeftWnd->setValue(3);
    panel.mSpinRightWnd->setValue(9);
    // The right window still held 7 when the left one changed, so the first pair is (3, 7). The
    // second edit then moves the right side alone.
    QCOMPARE(seen, (QList<QPair<int, int>>{{3, 7}, {3, 9}}));
    panel.mCheckSync->setChecked(true);
    QCOMPARE(panel.mSpinRightWnd->value(), 3);
    QCOMPARE(seen.last(), qMakePair(3, 3));

    // A hidden box stays checked: the windows of a batch editor are coupled.
    preSmoothingMedianFilterPropertyDlg hidden(&cmd, nullptr, false);
    QVERIFY(hidden.mCheckSync->isHidden());
    QVERIFY(hidden.mCheckSync->isChecked());
    // This time the edit is on the right side, showing that the coupling works in both directions:
    // the left window follows from 3 to 11.
    hidden.mSpinRightWnd->setValue(11);
    QCOMPARE(cmd.getLeftWnd(), 11);
    QCOMPARE(cmd.getRightWnd(), 11);
}

void TestPretreatPanels::syncDefaultsEndOnTheStoredRightSize()
{
    // The same object that setParaDefaultValue reads, not a copy, which is why setting it here
    // steers the panel and why it is restored at the end.
    NodeCommandPretreatSmoothingMoveAverage* rec = NodeCommandPretreatSmoothingMoveAverage::defaultRecord();
    std::unique_ptr<NodeBase> saved(rec->Clone());
    QVERIFY(rec->setParm(4, 6));
    NodeCommandPretreatSmoothingMoveAverage cmd;
    // Declared before the panel so that the panel is destroyed first. A parent deletes its
    // children, which must not happen to an object on the stack.
    QWidget host;
    PreSmoothingMoveAveragePropertyDlg panel(&cmd, &host, true);
    QSignalSpy changed(&panel, SIGNAL(paraChanged()));
    panel.setParaDefaultValue();
    // With synchronisation on, the stored 4 and 6 cannot both be shown, and the right size wins on
    // both sides.
    QCOMPARE(panel.mSpinLeftWnd->value(), 6);
    QCOMPARE(panel.mSpinRightWnd->value(), 6);
    QCOMPARE(cmd.getLeftWnd(), 6);
    QCOMPARE(cmd.getRightWnd(), 6);
    // Filling two coupled boxes could announce several times; the whole load has to count as one
    // change.
    QCOMPARE(changed.count(), 1);
    // Unsynchronised, the stored sizes as they are.
    panel.mCheckSync->setChecked(false);
    panel.setParaDefaultValue();
    QCOMPARE(cmd.getLeftWnd(), 4);
    QCOMPARE(cmd.getRightWnd(), 6);
    // Reached only if the checks above pass, since a failing QVERIFY or QCOMPARE returns from the
    // test at once.
    QVERIFY(rec->copyParmsFrom(qobject_cast<NodeCommand*>(saved.get())));
}

void TestPretreatPanels::sgOrderLimits()
{
    // Windows 2 and 2 allow polynomial orders up to 3: a shown 5 drops to 3
    // and the command gets (2, 2, 3) in one write.
    NodeCommandPretreatSmoothingSG smooth;
    QVERIFY(smooth.setParm(3, 3, 5));
    PreSmoothingSGPropertyDlg sg(&smooth, nullptr, true);
    // Building the panel leaves the limit at the declared maximum from the table. The window sizes
    // begin to restrict the order with the first edit.
    QCOMPARE(sg.mSpinPolyOrder->maximum(), NodeCommandPretreatSmoothingSG::table().field("PolyOrder")->max);
    QSignalSpy changed(&sg, SIGNAL(paraChanged()));
    // The edit runs through a chain: the right window follows to 2, the order's maximum falls to
    // 3, and the box lowers its 5 to fit. The single announcement shows that the write comes after
    // all of these.
    sg.mSpinLeftWnd->setValue(2);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(sg.mSpinPolyOrder->maximum(), 3);
    QCOMPARE(sg.mSpinPolyOrder->value(), 3);
    QCOMPARE(smooth.getLeftWnd(), 2);
    QCOMPARE(smooth.getRightWnd(), 2);
    QCOMPARE(smooth.getPolyOrder(), 3);

    // The derivative order follows the polynomial order, at most 3.
    NodeCommandPretreatDerivativeSG deriv;
    QVERIFY(deriv.setParm(7, 7, 4, 3));
    pretreatDerivativeSGPropertyDlg d(&deriv, nullptr, true);
    // The derivative limit is the smaller of the polynomial order and 3. With order 2 the limit is
    // 2, so the stored derivative order of 3 drops to 2.
    d.mSpinPolyOrder->setValue(2);
    QCOMPARE(d.mSpinDerivOrder->minimum(), 1);
    QCOMPARE(d.mSpinDerivOrder->maximum(), 2);
    QCOMPARE(deriv.getPolyOrder(), 2);
    QCOMPARE(deriv.getDerivOrder(), 2);
    // Order 6 raises the limit only to 3, the cap. The derivative order stays at 2, because a
    // higher limit does not bring back the earlier value.
    d.mSpinPolyOrder->setValue(6);
    QCOMPARE(d.mSpinDerivOrder->maximum(), 3);
    QCOMPARE(deriv.getDerivOrder(), 2);
    // A window change that lowers the polynomial order lowers the derivative order's limit too.
    d.mSpinLeftWnd->setValue(1);
    QCOMPARE(d.mSpinRightWnd->value(), 1);
    QCOMPARE(d.mSpinPolyOrder->value(), 1);
    QCOMPARE(d.mSpinDerivOrder->value(), 1);
    QCOMPARE(deriv.getLeftWnd(), 1);
    QCOMPARE(deriv.getPolyOrder(), 1);
    QCOMPARE(deriv.getDerivOrder(), 1);
}

void TestPretreatPanels::refusedWriteShowsTheCommand()
{
    // Windows 0 and 1 leave no room for a polynomial order of 1: the command
    // refuses them, and the panel shows the windows it still holds.
    NodeCommandPretreatSmoothingSG cmd;
    QVERIFY(cmd.setParm(1, 1, 1));
    PreSmoothingSGPropertyDlg panel(&cmd, nullptr, true);
    // Synchronisation has to be off, or the right window would follow to 0 and the refused pair
    // would no longer be 0 and 1.
    panel.mCheckSync->setChecked(false);
    QSignalSpy changed(&panel, SIGNAL(paraChanged()));
    panel.mSpinLeftWnd->setValue(0);
    QCOMPARE(cmd.getLeftWnd(), 1);
    QCOMPARE(panel.mSpinLeftWnd->value(), 1);
    QCOMPARE(panel.mSpinPolyOrder->value(), 1);
    // A refused write changes nothing in the command, so listeners must not be told of a change.
    // Restoring the boxes must not announce either.
    QCOMPARE(changed.count(), 0);

    // Normalisation fixed to peak: another method is refused and the panel
    // keeps showing peak.
    NodeCommandPretreatNormalizePeakNorm peak;
    QVERIFY(peak.setParm(4));
    preNormalizePropertyDlg norm(&peak);
    // Checking the button unchecks peak in the display first. The panel has to undo that after the
    // refusal, or it would show a method the command does not hold.
    norm.mRadioMean->setChecked(true);
    QVERIFY(norm.mRadioPeak->isChecked());
    QCOMPARE(peak.getMethod(), CDataPretreat::NormalizePeak);
    // The stored index 4 is the fifth variable, and the refused change leaves it alone.
    QCOMPARE(norm.mSpinPeakIndex->value(), 5);
}

void TestPretreatPanels::gapOddRule()
{
    NodeCommandPretreatDerivativeGap cmd;
    // The command itself accepts an even gap with order 1. The odd rule belongs to the panel,
    // which applies it when an edit finishes.
    QVERIFY(cmd.setParm(4, 1));
    preDerivativeGapPropertyDlg panel(&cmd);
    // A step of 2 keeps the parity, so the arrows lead from one odd gap to the next.
    QCOMPARE(panel.mSpinNGap->singleStep(), 2);
    QSignalSpy changed(&panel, SIGNAL(paraChanged()));
    // Emitted by hand because setValue does not send editingFinished; only Enter or a loss of
    // focus would. The even 4 is then lowered by one to 3.
    emit panel.mSpinNGap->editingFinished();
    QCOMPARE(panel.mSpinNGap->value(), 3);
    QCOMPARE(panel.mSpinNGap->toolTip(), QStringLiteral("nGap must be odd"));
    QCOMPARE(cmd.getGap(), 3);
    QCOMPARE(changed.count(), 1);

    // An even gap typed while the order is 1 is written but not announced.
    changed.clear();
    // setValue reports only the value change, as typing does before the edit is finished. The
    // value is written at once, while the correction and the announcement wait.
    panel.mSpinNGap->setValue(6);
    QCOMPARE(cmd.getGap(), 6);
    QCOMPARE(changed.count(), 0);

    // Order 2: the tip goes and the gap stays.
    panel.mSpinOrder->setValue(2);
    emit panel.mSpinOrder->editingFinished();
    QVERIFY(panel.mSpinNGap->toolTip().isEmpty());
    QCOMPARE(panel.mSpinNGap->value(), 6);
    QCOMPARE(cmd.getOrder(), 2);
    // Changing the order and finishing that edit together give one announcement, counted from the
    // clear() above.
    QCOMPARE(changed.count(), 1);
}

void TestPretreatPanels::gapSegmentOddRule()
{
    NodeCommandPretreatDerivativeGapSeg cmd;
    // With order 2 the odd rule applies to the segment, so the even 6 is the one to be corrected.
    // The gap of 5 is odd already and stays out of the first part.
    QVERIFY(cmd.setParm(6, 5, 2));
    PreDerivativeGapSegPropertyDlg panel(&cmd);
    QCOMPARE(panel.mSpinSeg->singleStep(), 2);
    QCOMPARE(panel.mSpinGap->singleStep(), 2);
    QSignalSpy changed(&panel, SIGNAL(paraChanged()));
    emit panel.mSpinSeg->editingFinished();
    QCOMPARE(panel.mSpinSeg->value(), 5);
    QCOMPARE(panel.mSpinSeg->toolTip(), QStringLiteral("now nSeg must be odd"));
    QCOMPARE(cmd.getSegment(), 5);
    QCOMPARE(changed.count(), 1);
    // Order 2: gap changes are written, not announced.
    changed.clear();
    panel.mSpinGap->setValue(9);
    QCOMPARE(cmd.getGap(), 9);
    QCOMPARE(changed.count(), 0);
    // Order 3: an even gap is lowered when the edit finishes.
    panel.mSpinOrder->setValue(3);
    panel.mSpinGap->setValue(8);
    emit panel.mSpinGap->editingFinished();
    QCOMPARE(panel.mSpinGap->value(), 7);
    QCOMPARE(panel.mSpinGap->toolTip(), QStringLiteral("now nGap must be odd"));
    QVERIFY(panel.mSpinSeg->toolTip().isEmpty());
    QCOMPARE(cmd.getGap(), 7);
    QCOMPARE(cmd.getOrder(), 3);
}

void TestPretreatPanels::normalisationChoice()
{
    NodeCommandPretreatNormalize cmd;
    QVERIFY(cmd.setParm(CDataPretreat::NormalizePeak, 9));
    preNormalizePropertyDlg panel(&cmd);
    QCOMPARE(panel.mGroupBox->title(), QStringLiteral("Methods Selection"));
    QVERIFY(panel.mRadioPeak->isChecked());
    QCOMPARE(panel.mSpinPeakIndex->value(), 10);
    QVERIFY(panel.mSpinPeakIndex->isEnabled());

    QList<QPair<int, int>> seen;
    connect(&panel, &preNormalizePropertyDlg::paraChanged, this,
            [&] { seen << qMakePair(int(cmd.getMethod()), cmd.getPeakIndex()); });
    // A click switches one radio button off and another on, so two toggles reach the panel. The
    // list must still hold a single pair, with the peak variable 9 kept although its box is no
    // longer enabled.
    panel.mRadioRange->click();
    QCOMPARE(seen, (QList<QPair<int, int>>{{3, 9}}));
    QVERIFY(!panel.mSpinPeakIndex->isEnabled());

    // Every button gives its own code.
    const QList<QPair<QRadioButton*, int>> codes{{panel.mRadioArea, 0}, {panel.mRadioMax, 1},
                                                 {panel.mRadioUnitVector, 2}, {panel.mRadioRange, 3},
                                                 {panel.mRadioMean, 4}, {panel.mRadioPeak, 5}};
    // Range is still checked when the loop starts with area, so each click is a real change. Peak
    // comes last on purpose: the peak variable is edited right after the loop, while that method
    // is active.
    for (const auto& c : codes) {
        c.first->click();
        QCOMPARE(int(cmd.getMethod()), c.second);
    }
    // The box counts from one, so 3 is stored as 2.
    panel.mSpinPeakIndex->setValue(3);
    QCOMPARE(cmd.getPeakIndex(), 2);
}

void TestPretreatPanels::normalisationDefaultsKeepAFixedMethod()
{
    NodeCommandPretreatNormalizePeakNorm* rec = NodeCommandPretreatNormalizePeakNorm::defaultRecord();
    std::unique_ptr<NodeBase> saved(rec->Clone());
    // The record of the peak command takes only the variable, here index 6, and it serves both
    // panels below.
    QVERIFY(rec->setParm(6));
    // Any method may be chosen: area and the stored peak variable.
    NodeCommandPretreatNormalize any;
    // Starts from a method and a variable that differ from the expected area and 6, so both must
    // really be replaced.
    QVERIFY(any.setParm(CDataPretreat::NormalizeMean, 1));
    preNormalizePropertyDlg panel(&any);
    panel.setParaDefaultValue();
    QVERIFY(panel.mRadioArea->isChecked());
    QCOMPARE(any.getMethod(), CDataPretreat::NormalizeArea);
    QCOMPARE(any.getPeakIndex(), 6);
    // A peak command keeps peak and takes the stored peak variable.
    NodeCommandPretreatNormalizePeakNorm peak;
    preNormalizePropertyDlg peakPanel(&peak);
    peakPanel.setParaDefaultValue();
    QVERIFY(peakPanel.mRadioPeak->isChecked());
    // A newly made peak command has to take the stored 6, which its panel shows as 7. Its fixed
    // method is why the area choice of the general panel does not apply here.
    QCOMPARE(peak.getPeakIndex(), 6);
    QCOMPARE(peakPanel.mSpinPeakIndex->value(), 7);
    QVERIFY(rec->copyParmsFrom(qobject_cast<NodeCommand*>(saved.get())));
}

void TestPretreatPanels::reduceAverageChoice()
{
    NodeCommandPretreatReduceAverage cmd;
    QVERIFY(cmd.setParm(NodeCommandPretreatReduceAverage::Sample, 4));
    pretreatReduceAveragePropertyDlg panel(&cmd);
    QCOMPARE(panel.mComboRowCol->currentText(), QStringLiteral("Sample"));
    // Looked up by text so that the test does not depend on the order of the items.
    panel.mComboRowCol->setCurrentIndex(panel.mComboRowCol->findText(QStringLiteral("Variable")));
    QCOMPARE(cmd.getReduceType(), NodeCommandPretreatReduceAverage::Variable);
    // Changing the type must carry the existing factor along, not reset it.
    QCOMPARE(cmd.getFactor(), 4);
}

void TestPretreatPanels::noisePercentage()
{
    NodeCommandPretreatNoise cmd;
    QVERIFY(cmd.setParm(0.05, 0.001));
    pretreatNoisePropertyDlg panel(&cmd);
    // The fraction 0.05 times 100, with two decimals and the percent suffix.
    QCOMPARE(panel.mDSpinNoiseLevel->text(), QStringLiteral("5.00 %"));
    // With only two decimals the deviation of 0.001 would round to zero in the box, and the next
    // edit could write that back.
    QCOMPARE(panel.mDSpinStd->decimals(), 3);
    QCOMPARE(panel.mDSpinStd->value(), 0.001);
    panel.mDSpinNoiseLevel->selectAll();
    // Real key presses show that the percent suffix does not disturb typing. With everything
    // selected the first key replaces the old number, and the finished 12.5 is divided by 100
    // before it is stored.
    QTest::keyClicks(panel.mDSpinNoiseLevel, QStringLiteral("12.5"));
    QCOMPARE(cmd.getNoiseLevel(), 0.125);
    QCOMPARE(cmd.getStd(), 0.001);
}

void TestPretreatPanels::cowReferenceSample()
{
    NodeCommandPretreatAlimentCOW cmd;
    // The options differ from kCowOptions in the second entry, so the last check can show whether
    // the panel has written its own.
    QVERIFY(cmd.setParm(0, 20, 1, arma::Col<unsigned int>{0u, 2u, 0u, 0u, 0u}));
    pretreatAlimentCOWPropertyDlg panel(&cmd);
    QCOMPARE(panel.mSpinRefSample->value(), 1);
    QCOMPARE(panel.mSpinSegment->minimum(), 5);
    QCOMPARE(panel.mSpinSlack->minimum(), 1);
    QCOMPARE(panel.mSpinSlack->maximum(), 5);
    panel.mSpinRefSample->selectAll();
    // The final 12 is stored as 11. The command is read without finishing the edit, so the box
    // must write while the user is typing.
    QTest::keyClicks(panel.mSpinRefSample, QStringLiteral("12"));
    QCOMPARE(cmd.getStandardIndex(), 11);
    QCOMPARE(cmd.getSeg(), 20);
    QCOMPARE(cmd.getSlack(), 1);
    // An edit of the reference sample writes the complete parameter set, including the panel's own
    // options, which replace those set above. Segment and slack keep their values.
    QVERIFY(arma::all(cmd.getOptions() == kCowOptions));
}

void TestPretreatPanels::interpolationStartBelowEnd()
{
    NodeCommandPretreatInterpolate cmd;
    QVERIFY(cmd.setParm(QString(), 1000, 1, 2500));
    pretreatInterpolatePropertyDlg panel(&cmd);
    QSignalSpy changed(&panel, SIGNAL(paraChanged()));
    struct Step
    {
        QDoubleSpinBox* box;
        double typed;
        double start, end;
    };
    // The steps build on one another, each starting from the state the last one left. The edited
    // box is the one that gives way, by 0.01: a start of 3000 against an end of 2500 becomes
    // 2499.99, and an end of 900 against a start of 1000 becomes 1000.01.
    const QList<Step> steps{{panel.mDSpinStart, 3000, 2499.99, 2500},
                            {panel.mDSpinStart, 1000, 1000, 2500},
                            {panel.mDSpinEnd, 900, 1000, 1000.01},
                            {panel.mDSpinEnd, 1000, 1000, 1000.01},   // equal is a conflict too
                            {panel.mDSpinStart, 1000.01, 1000.0, 1000.01}};
    for (const Step& s : steps) {
        s.box->setValue(s.typed);
        QCOMPARE(panel.mDSpinStart->value(), s.start);
        QCOMPARE(panel.mDSpinEnd->value(), s.end);
        QCOMPARE(cmd.getxNewStart(), s.start);
        QCOMPARE(cmd.getxNewEnd(), s.end);
    }
    // Correcting a box changes its value a second time, yet each step may announce only once. This
    // holds for the last step too, where the start ends where it began, at 1000.
    QCOMPARE(changed.count(), steps.size());

    // The interval keeps what two decimals would lose.
    panel.mDSpinInterval->setValue(0.0005);
    QCOMPARE(cmd.getxNewInterval(), 0.0005);
    QCOMPARE(panel.mDSpinInterval->text(), QStringLiteral("0.0005"));
    panel.mDSpinInterval->setValue(2);
    QCOMPARE(panel.mDSpinInterval->text(), QStringLiteral("2.00"));

    // An editable name box writes every change of its text and announces
    // only a change of item.
    panel.mComboLabelName->addItems({QStringLiteral("Wavenumber"), QStringLiteral("Wavelength")});
    QCOMPARE(cmd.getxOldName(), QStringLiteral("Wavenumber"));
    changed.clear();
    panel.mComboLabelName->setEditable(true);
    // Changes the text but not the current index. The name is therefore written without an
    // announcement, and selecting index 1 afterwards is a real change of item.
    panel.mComboLabelName->setEditText(QStringLiteral("Shift"));
    QCOMPARE(cmd.getxOldName(), QStringLiteral("Shift"));
    QCOMPARE(changed.count(), 0);
    panel.mComboLabelName->setCurrentIndex(1);
    QCOMPARE(cmd.getxOldName(), QStringLiteral("Wavelength"));
    QCOMPARE(changed.count(), 1);

    // An axis stored beyond the boxes' usual range reads as stored and is
    // kept when another field is edited.
    NodeCommandPretreatInterpolate wide;
    // The end lies beyond the usual maximum of 10000, so the box must widen its range before it is
    // filled; otherwise it would be clamped and the next edit would write the clamped value.
    QVERIFY(wide.setParm(QStringLiteral("Wavenumber"), 4000, 2, 12500));
    pretreatInterpolatePropertyDlg widePanel(&wide);
    QCOMPARE(widePanel.mDSpinEnd->value(), 12500.0);
    widePanel.mDSpinStart->selectAll();
    // The numbers on the way, 4, 41 and 410, are all below the end, so no correction interrupts
    // the typing.
    QTest::keyClicks(widePanel.mDSpinStart, QStringLiteral("4100"));
    QCOMPARE(wide.getxNewStart(), 4100.0);
    QCOMPARE(wide.getxNewEnd(), 12500.0);
}

void TestPretreatPanels::interpolationTypedKeyByKey_data()
{
    QTest::addColumn<bool>("inEnd");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // Start 1000, end 2500. A conflict corrects the box at once; the digits
    // typed after the correction would carry it beyond 10000 and are refused.
    QTest::newRow("end 900") << true << "900" << 1000.0 << 1000.01;
    // Ends like "900" because the first key already decides: 9 is below the start of 1000 and is
    // corrected before the remaining digits arrive.
    QTest::newRow("end 9000") << true << "9000" << 1000.0 << 1000.01;
    // The first key already conflicts: "2" is below the start.
    QTest::newRow("end 2000") << true << "2000" << 1000.0 << 1000.01;
    // Here 3, 30 and 300 are valid starts and only the last key causes the conflict, so the
    // correction comes at the end of the typing.
    QTest::newRow("start 3000") << false << "3000" << 2499.99 << 2500.0;
    // The case without a conflict: 1, 12, 120 and 1200 stay below the end, so the typed number
    // must arrive unchanged.
    QTest::newRow("start 1200.5") << false << "1200.5" << 1200.5 << 2500.0;
}

void TestPretreatPanels::interpolationTypedKeyByKey()
{
    QFETCH(bool, inEnd);
    QFETCH(QString, keys);
    QFETCH(double, start);
    QFETCH(double, end);
    NodeCommandPretreatInterpolate cmd;
    QVERIFY(cmd.setParm(QString(), 1000, 1, 2500));
    pretreatInterpolatePropertyDlg panel(&cmd);
    // The usual range of the boxes. The upper bound matters for the rows, since it is what makes
    // the box refuse digits typed after a correction.
    QCOMPARE(panel.mDSpinEnd->minimum(), 1.0);
    QCOMPARE(panel.mDSpinEnd->maximum(), 10000.0);
    QDoubleSpinBox* box = inEnd ? panel.mDSpinEnd : panel.mDSpinStart;
    // Selecting the old number lets the first key replace it; otherwise the keys would be inserted
    // into the existing text.
    box->selectAll();
    QTest::keyClicks(box, keys);
    QCOMPARE(panel.mDSpinStart->value(), start);
    QCOMPARE(panel.mDSpinEnd->value(), end);
    QCOMPARE(cmd.getxNewStart(), start);
    QCOMPARE(cmd.getxNewEnd(), end);
    // The text is checked apart from the value, because a line being typed into can show something
    // other than what the box holds.
    QCOMPARE(box->text().toDouble(), inEnd ? end : start);

}

void TestPretreatPanels::interpolationKeepsTheNameAnEmptyBoxCannotShow()
{
    // The default-parameter editor's box lists no names: an edit keeps the
    // command's own.
    NodeCommandPretreatInterpolate cmd;
    QVERIFY(cmd.setParm(QStringLiteral("Wavelength"), 1000, 1, 1600));
    pretreatInterpolatePropertyDlg panel(&cmd);
    // An edit of another field writes the name along with the numbers. The empty box must not be
    // taken as an empty name, or this would erase "Wavelength".
    panel.mDSpinEnd->setValue(1800);
    QCOMPARE(cmd.getxNewEnd(), 1800.0);
    QCOMPARE(cmd.getxOldName(), QStringLiteral("Wavelength"));
}

void TestPretreatPanels::oscYChoiceWritesNothing()
{
    NodeCommandPretreatOSC cmd;
    QVERIFY(cmd.setParm(2, CDataPretreat::OSCDirect));
    pretreatOSCPropertyDlg panel(&cmd);
    QVERIFY(panel.mSpinLVs->isHidden());
    QVERIFY(panel.mComboMethod->isHidden());
    const QStringList before = declared(&cmd);
    QSignalSpy changed(&panel, SIGNAL(paraChanged()));
    // Filling the empty box selects "fat" and announces once, and choosing "protein" announces
    // again, which gives the count of 2. The command has no field for the choice; it is read
    // through selectedYName().
    panel.mComboY->addItems({QStringLiteral("fat"), QStringLiteral("protein")});
    panel.mComboY->setCurrentIndex(1);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(panel.selectedYName(), QStringLiteral("protein"));
    QCOMPARE(declared(&cmd), before);
    // The number of components is written, the variant kept.
    panel.mSpinLVs->setValue(4);
    QCOMPARE(cmd.getComp(), 4);
    QCOMPARE(cmd.getMethod(), CDataPretreat::OSCDirect);
}

void TestPretreatPanels::centreScaleKeepsCodesItDoesNotList()
{
    NodeCommandPretreatCenterScale cmd;
    // Neither code is among the items the panel offers by itself. It has to make them selectable,
    // or the boxes would show something else and the next edit would overwrite both.
    QVERIFY(cmd.setParm(CDataPretreat::CenterMedian, CDataPretreat::ScaleIQR));
    pretreatCenterScalePropertyDlg panel(&cmd);
    QCOMPARE(panel.mComboCenter->currentData().toInt(), int(CDataPretreat::CenterMedian));
    QCOMPARE(panel.mComboScale->currentText(), QStringLiteral("Interquartile Range(IQR)"));
    // Changing the scaling leaves the centring the command holds.
    panel.mComboScale->setCurrentIndex(panel.mComboScale->findData(int(CDataPretreat::ScaleStandardDeviation)));
    QCOMPARE(cmd.getCenter(), CDataPretreat::CenterMedian);
    QCOMPARE(cmd.getScale(), CDataPretreat::ScaleStandardDeviation);

    // A command with codes the panel lists: only its two items each, "Mean"
    // and "None" before filling.
    pretreatCenterScalePropertyDlg bare(nullptr);
    QCOMPARE(bare.mComboCenter->count(), 2);
    QCOMPARE(bare.mComboCenter->currentText(), QStringLiteral("Mean"));
    QCOMPARE(bare.mComboScale->currentText(), QStringLiteral("None"));
}

void TestPretreatPanels::rangesFollowTheDeclarations()
{
    // The boxes take what the commands take: a stored window of 0 or a
    // reduction factor far above 99 shows as it is.
    NodeCommandPretreatSmoothingGaussiaFilter gauss;
    // Values at the edges of what a box might accept: a window of 0, one of 250 and a deviation of
    // 0.05. The QVERIFY shows that the command takes them, so the panel must not clamp them.
    QVERIFY(gauss.setParm(0, 250, 0.05));
    PreSmoothingGaussiaFilterPropertyDlg g(&gauss, nullptr, false);
    QCOMPARE(g.mSpinLeftWnd->value(), 0);
    QCOMPARE(g.mSpinRightWnd->value(), 250);
    QCOMPARE(g.mDSpinStd->value(), 0.05);
    QCOMPARE(g.mSpinRightWnd->maximum(), 10000000);

    NodeCommandPretreatReduceAverage reduce;
    QVERIFY(reduce.setParm(NodeCommandPretreatReduceAverage::Variable, 120));
    pretreatReduceAveragePropertyDlg r(&reduce);
    QCOMPARE(r.mSpinFactor->value(), 120);
    QCOMPARE(r.mSpinFactor->minimum(), 2);

    // airPLS: WEP stays below 0.5, noise with three decimals.
    pretreatBaseLineRemoveAirPLSPropertyDlg air(nullptr);
    // The spin box clamps to its maximum. With two decimals the largest value below 0.5 is 0.49.
    air.mDSpinWEP->setValue(0.5);
    QCOMPARE(air.mDSpinWEP->value(), 0.49);
    QCOMPARE(air.mDSpinNoise->decimals(), 3);
    QCOMPARE(air.mSpinOrderDiff->maximum(), 9);
}

void TestPretreatPanels::groupBoxLivesWithItsHost()
{
    // A host that embeds the group box owns it: the box outlives the panel
    // and goes with the host.
    NodeCommandPretreatMSC cmd;
    auto* host = new QWidget;
    auto* layout = new QVBoxLayout(host);
    auto* panel = new pretreatMSCPropertyDlg(&cmd, host);
    // Adding the box to the layout makes host its parent widget. From here on the host deletes it,
    // and the panel's destructor has to leave it alone.
    layout->addWidget(panel->mGroupBox);
    QPointer<QGroupBox> box = panel->mGroupBox;
    QPointer<QComboBox> combo = panel->mComboMethod;
    // The panel goes while host and group box remain. Its QObject destructor also takes it out of
    // the host's children, so deleting the host later does not delete it twice.
    delete panel;
    QVERIFY(box);
    QCOMPARE(box->parentWidget(), host);
    combo->setCurrentIndex(2);   // the panel's connections went with it
    // The command was never configured, so it still holds the MSCFull it started with. A
    // connection left behind would have written the newly selected item.
    QCOMPARE(cmd.getMethod(), CDataPretreat::MSCFull);
    delete host;
    QVERIFY(!box);

    // The QWidget panels stay hidden inside the host that parents them.
    QWidget parent;
    // Owned by parent, which deletes it at the end of the test, so there is no delete here.
    // Showing a parent also shows children that were not hidden explicitly, hence the check after
    // show().
    auto* pls = new preSmoothingPLSPropertyDlg(nullptr, &parent);
    parent.show();
    QVERIFY(!pls->isVisible());

    // The OSC variant box, placed nowhere, goes with the panel.
    auto* osc = new pretreatOSCPropertyDlg(nullptr);
    // Watched through a QPointer, since no layout or host ever takes this box and only the panel
    // can delete it.
    QPointer<QComboBox> method = osc->mComboMethod;
    delete osc;
    QVERIFY(!method);
}

void TestPretreatPanels::calculationPanel()
{
    // The one panel here that takes no node, so there are no command values to compare; only the
    // initial state and the reset are checked.
    PreCalculatePropertyDlg panel;
    QVERIFY(!panel.parent());
    QVERIFY(panel.mRadioVariable->isChecked());
    QVERIFY(panel.mComboExpression->isEditable());
    QVERIFY(panel.mComboExpression->currentText().isEmpty());
    // Compared as an exact string, including the space before each line break, so any change to
    // the examples must be repeated here.
    QCOMPARE(panel.mTextExamples->toPlainText(),
             QStringLiteral("V1 = V1 + V2 \nV1 = V1 + Log(2) \nV1 = V1 + 2 \nS1 = S1 + S4 \nS1 = S1 + Sin(S2) \nS1 = S1 * 2 \n"));
    QVERIFY(panel.mTextExamples->isReadOnly());
    QVERIFY(!panel.mTextExamples->isEnabled());
    QVERIFY(panel.mLabelError->isHidden());
    QCOMPARE(panel.mLabelError->styleSheet(), QStringLiteral("color: red"));
    // Moves away from the initial choice first, so that the reset has something to undo.
    panel.mRadioSample->setChecked(true);
    panel.setParaDefaultValue();
    QVERIFY(panel.mRadioVariable->isChecked());
    QVERIFY(!panel.mRadioSample->isChecked());
}

// Creates the QApplication that widgets need and then runs the private slots. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPretreatPanels)
#include "test_pretreat_panels.moc"
