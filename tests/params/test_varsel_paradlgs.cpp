// The parameter dialogs of the variable-selection methods: built on a
// command they show its values and leave it as it is, then write every
// change at once keeping what they do not show (segments, weights, stored
// values outside their boxes); built without one they show and store the
// method's defaults.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTreeView>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "batch/CommonOPAboutBatch.h"
#include "batch/defaultParaDlg.h"
#include "nodes/io/XMLIO.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/settings/NodeDefultValue.h"
#include "params/VarSelParaFields.h"
#include "params/varSelect_CarsPLS_ParaDlg.h"
#include "params/varSelect_FisherCoeff_ParaDlg.h"
#include "params/varSelect_MCUVE_OPLSDA_ParaDlg.h"
#include "params/varSelect_MCUVE_OPLS_ParaDlg.h"
#include "params/varSelect_MCUVE_PCR_ParaDlg.h"
#include "params/varSelect_MCUVE_PLSDA_ParaDlg.h"
#include "params/varSelect_MCUVE_PLS_ParaDlg.h"
#include "params/varSelect_MIASVC_ParaDlg.h"
#include "params/varSelect_MIASVR_ParaDlg.h"
#include "params/varSelect_MWPLS_ParaDlg.h"
#include "params/varSelect_OplsDASPlot_ParaDlg.h"
#include "params/varSelect_OplsSPlot_ParaDlg.h"
#include "params/varSelect_RandomFrogPLSDA_ParaDlg.h"
#include "params/varSelect_RandomFrogPLS_ParaDlg.h"
#include "params/varSelect_SR_OPLSDA_ParaDlg.h"
#include "params/varSelect_SR_OPLS_ParaDlg.h"
#include "params/varSelect_SR_PCR_ParaDlg.h"
#include "params/varSelect_SR_PLSDA_ParaDlg.h"
#include "params/varSelect_SR_PLS_ParaDlg.h"
#include "params/varSelect_StepMLR_ParaDlg.h"
#include "params/varSelect_UVE_OPLSDA_ParaDlg.h"
#include "params/varSelect_UVE_OPLS_ParaDlg.h"
#include "params/varSelect_UVE_PCR_ParaDlg.h"
#include "params/varSelect_UVE_PLSDA_ParaDlg.h"
#include "params/varSelect_UVE_PLS_ParaDlg.h"
#include "params/varSelect_UnweightedW_ParaDlg.h"
#include "params/varSelect_VIP_OPLSDA_ParaDlg.h"
#include "params/varSelect_VIP_OPLS_ParaDlg.h"
#include "params/varSelect_VIP_PCR_ParaDlg.h"
#include "params/varSelect_VIP_PLSDA_ParaDlg.h"
#include "params/varSelect_VIP_PLS_ParaDlg.h"
#include "params/varSelect_WeightedW_ParaDlg.h"
#include "projectmodel/ProjectTreeModel.h"

#include "support/MethodFamilies.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

// Turns a node's stored content into text, so that two calls can be compared to prove that nothing
// was written in between. The inline mode is pushed for the save alone and must be popped before
// returning, because it is state of XMLIO rather than of this document.
QString contentOf(NodeBase* n)
{
    XMLIO::pushInline();
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("Content"));
    doc.appendChild(e);
    n->Save2XML_Content(doc, e);
    XMLIO::popInline();
    return doc.toString();
}

using Indices = arma::Col<unsigned int>;

// The lengths are compared first because Armadillo refuses to compare vectors of different sizes
// element by element. The && stops before that comparison, so a wrong length is a plain false.
bool same(const Indices& a, const Indices& b)
{
    return a.n_elem == b.n_elem && arma::all(a == b);
}

// One dialog class: its command and how to build it on one.
struct DialogCase
{
    // The name is only a pointer, so it has to outlive the case; the string literals in
    // allDialogs() do. It serves as the failure message that tells which dialog broke inside a
    // loop.
    const char* name;
    // Each call allocates a new object and the caller owns it. The callers put the command in a
    // unique_ptr before they build the dialog on it.
    std::function<NodeCommandVarSel*()> command;
    std::function<QDialog*(QObject*)> dialog;
};

// Binds a command type to its dialog type at compile time. The lambdas capture nothing, and the
// dialog constructor receives the command as a plain QObject pointer.
template <class Cmd, class Dlg>
DialogCase dialogCase(const char* name)
{
    return {name, [] { return new Cmd; }, [](QObject* c) { return new Dlg(c); }};
}

// The table behind the loops over all dialogs. A new method gets the open, edit and batch checks
// by adding one row here, and a row with the wrong pairing would build a dialog on a foreign
// command.
QList<DialogCase> allDialogs()
{
    return {
        dialogCase<NodeCommandVarSelFisherCoeff, varSelect_FisherCoeff_ParaDlg>("Fisher ratio"),
        dialogCase<NodeCommandVarSelStepMLR, varSelect_StepMLR_ParaDlg>("stepwise MLR"),
        dialogCase<NodeCommandVarSelUnweightedW, varSelect_UnweightedW_ParaDlg>("unweighted loading weights"),
        dialogCase<NodeCommandVarSelWeightedW, varSelect_WeightedW_ParaDlg>("weighted loading weights"),
        dialogCase<NodeCommandVarSelPLSUVE, varSelect_UVE_PLS_ParaDlg>("UVE PLS"),
        dialogCase<NodeCommandVarSelPLSDAUVE, varSelect_UVE_PLSDA_ParaDlg>("UVE PLS-DA"),
        dialogCase<NodeCommandVarSelPCRUVE, varSelect_UVE_PCR_ParaDlg>("UVE PCR"),
        dialogCase<NodeCommandVarSelOPLSUVE, varSelect_UVE_OPLS_ParaDlg>("UVE O-PLS"),
        dialogCase<NodeCommandVarSelOPLSDAUVE, varSelect_UVE_OPLSDA_ParaDlg>("UVE O-PLS-DA"),
        dialogCase<NodeCommandVarSelPLSMCUVE, varSelect_MCUVE_PLS_ParaDlg>("MC-UVE PLS"),
        dialogCase<NodeCommandVarSelPLSDAMCUVE, varSelect_MCUVE_PLSDA_ParaDlg>("MC-UVE PLS-DA"),
        dialogCase<NodeCommandVarSelPCRMCUVE, varSelect_MCUVE_PCR_ParaDlg>("MC-UVE PCR"),
        dialogCase<NodeCommandVarSelOPLSMCUVE, varSelect_MCUVE_OPLS_ParaDlg>("MC-UVE O-PLS"),
        dialogCase<NodeCommandVarSelOPLSDAMCUVE, varSelect_MCUVE_OPLSDA_ParaDlg>("MC-UVE O-PLS-DA"),
        dialogCase<NodeCommandVarSelOplsSPlot, varSelect_OplsSPlot_ParaDlg>("S-plot O-PLS"),
        dialogCase<NodeCommandVarSelOplsDASPlot, varSelect_OplsDASPlot_ParaDlg>("S-plot O-PLS-DA"),
        dialogCase<NodeCommandVarSelSRPLS, varSelect_SR_PLS_ParaDlg>("SR PLS"),
        dialogCase<NodeCommandVarSelSRPLSDA, varSelect_SR_PLSDA_ParaDlg>("SR PLS-DA"),
        dialogCase<NodeCommandVarSelSRPCR, varSelect_SR_PCR_ParaDlg>("SR PCR"),
        dialogCase<NodeCommandVarSelSROPLS, varSelect_SR_OPLS_ParaDlg>("SR O-PLS"),
        dialogCase<NodeCommandVarSelSROPLSDA, varSelect_SR_OPLSDA_ParaDlg>("SR O-PLS-DA"),
        dialogCase<NodeCommandVarSelVIPPLS, varSelect_VIP_PLS_ParaDlg>("VIP PLS"),
        dialogCase<NodeCommandVarSelVIPPLSDA, varSelect_VIP_PLSDA_ParaDlg>("VIP PLS-DA"),
        dialogCase<NodeCommandVarSelVIPPCR, varSelect_VIP_PCR_ParaDlg>("VIP PCR"),
        dialogCase<NodeCommandVarSelVIPOPLS, varSelect_VIP_OPLS_ParaDlg>("VIP O-PLS"),
        dialogCase<NodeCommandVarSelVIPOPLSDA, varSelect_VIP_OPLSDA_ParaDlg>("VIP O-PLS-DA"),
        dialogCase<NodeCommandVarSelCarsPLS, varSelect_CarsPLS_ParaDlg>("CARS"),
        dialogCase<NodeCommandVarSelRandomfrogPLS, varSelect_RandomFrogPLS_ParaDlg>("Random Frog PLS"),
        dialogCase<NodeCommandVarSelRandomfrogPLSDA, varSelect_RandomFrogPLSDA_ParaDlg>("Random Frog PLS-DA"),
        dialogCase<NodeCommandVarSelMWPLS, varSelect_MWPLS_ParaDlg>("moving-window PLS"),
        dialogCase<NodeCommandVarSelMIA4SVC, varSelect_MIASVC_ParaDlg>("MIA-SVC"),
        dialogCase<NodeCommandVarSelMIA4SVR, varSelect_MIASVR_ParaDlg>("MIA-SVR"),
    };
}

// The group box a dialog lends its host.
QGroupBox* groupOf(QDialog* d)
{
    // Most dialogs share the basicParaDlg frame, while CARS is asked for by its own class. Tests
    // use the same failed cast to know that the threshold and the forced lists are not there to
    // check. A null result means an unknown dialog class, which the caller reports as a failure.
    if (auto* frame = qobject_cast<basicParaDlg*>(d))
        return frame->paraGroupBox;
    if (auto* cars = qobject_cast<varSelect_CarsPLS_ParaDlg*>(d))
        return cars->paraGroupBox;
    return nullptr;
}

// The combo whose items are the centring codes, if the dialog shows one.
QComboBox* centerCombo(QGroupBox* box)
{
    // The combo is recognised by its contents, not by a member name, so one search works for every
    // dialog. Position and code differ: the third item, at index 2, carries code 1, so callers
    // must go through findData() and currentData() instead of the index.
    for (QComboBox* c : box->findChildren<QComboBox*>())
        if (c->count() == 4 && c->itemText(2) == QLatin1String("Median") && c->itemData(2).toInt() == 1)
            return c;
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Each test builds its own commands
// and dialogs, but the store of defaults is one shared instance, so what a test stores there is
// still present for those after it.
class TestVarSelParaDlgs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase() { registerMethodFamilies(); }
    // Every dialog built on a command shows its values and writes nothing;
    // the first edit writes at once and keeps what the dialog does not show:
    // the segment vector, the stored common values outside the boxes (no
    // limit on the number of variables), the threshold's fourth decimal.
    void openWritesNothingThenEveryEditAtOnce()
    {
        for (const DialogCase& c : allDialogs()) {
            std::unique_ptr<NodeCommandVarSel> cmd(c.command());
            // Threshold 0.127, no limit on the number of variables, variables 0 and 4 forced in,
            // none forced out. The third decimal would be lost by a box that rounds to two.
            QVERIFY(cmd->setParm0(0.127, 0, Indices{0, 4}, Indices{}));
            QVERIFY(cmd->setCVIndex(Indices{0, 1, 2, 0, 1, 2}));
            // Methods differ in what they have, so each value is set only where the key exists.
            // The centring starts at 2 because the edit below changes it to 1, and the two must
            // differ for that edit to prove anything.
            if (cmd->hasParm(QStringLiteral("Center")))
                QVERIFY(cmd->setParm(QStringLiteral("Center"), 2));
            if (cmd->hasParm(QStringLiteral("Scale")))
                QVERIFY(cmd->setParm(QStringLiteral("Scale"), 0));
            if (cmd->hasParm(QStringLiteral("MaxPC")))
                QVERIFY(cmd->setParm(QStringLiteral("MaxPC"), 5));
            // A copy taken before the dialog exists, later used as the expected state of every
            // field.
            const VarSelParms parmsBefore = cmd->parms();
            const QString before = contentOf(cmd.get());

            // Declared after the command, so the dialog is destroyed first and never outlives the
            // command it was built on.
            std::unique_ptr<QDialog> dlg(c.dialog(cmd.get()));
            QGroupBox* box = groupOf(dlg.get());
            QVERIFY2(box, c.name);
            // Filling the widgets raises change signals; if one of them reached the command during
            // construction, this comparison would show it.
            QCOMPARE(contentOf(cmd.get()), before);

            auto* frame = qobject_cast<basicParaDlg*>(dlg.get());
            if (frame) {
                QCOMPARE(frame->thresholdSpinBox->value(), 0.127);
                // Stored indices count from 0 and the edit counts from 1, so {0, 4} reads "1,5".
                QCOMPARE(frame->forceIncludeEdit->text(), QStringLiteral("1,5"));
                QCOMPARE(frame->forceExcludeEdit->text(), QString());
                QCOMPARE(frame->maxVarNumSpinBox->value(), 0);
                // Zero means no limit and lies outside the range of the box, so it has to be
                // marked as such.
                QVERIFY(VarSelParaFields::isFlagged(frame->maxVarNumSpinBox));
            }
            QComboBox* center = centerCombo(box);
            if (center)
                QCOMPARE(center->currentData().toInt(), 2);

            // The first edit: a typed digit in the include list, or the centring.
            if (frame) {
                // With the cursor at the end, typing 3 turns "1,5" into "1,53", which is stored as
                // {0, 52}. No Return is pressed: the write has to follow the keystroke itself.
                frame->forceIncludeEdit->end(false);
                QTest::keyClicks(frame->forceIncludeEdit, QStringLiteral("3"));
                QVERIFY2(same(cmd->getForcInclude(), Indices{0, 52}), c.name);
                // The list edit must not carry a rounded threshold or a clamped limit into the
                // command.
                QCOMPARE(cmd->getThredShold(), 0.127);
                QCOMPARE(cmd->getMaxSelVarNum(), 0);
            }
            if (center) {
                // The code is looked up because code 1 does not sit at index 1.
                center->setCurrentIndex(center->findData(1));
                QVERIFY2(cmd->getCenterMethod() == 1, c.name);
                QCOMPARE(cmd->getScaleMethod(), 0);
                if (cmd->hasParm(QStringLiteral("MaxPC")))
                    QCOMPARE(cmd->getMaxPC(), 5);
            }
            // Guards against an empty pass: a dialog with neither the frame nor a centring combo
            // would get here without a single edit having been made.
            QVERIFY2(frame || center, c.name);
            // The segment vector has no widget, so only a write that takes it over from the
            // command keeps it.
            if (cmd->hasParm(QStringLiteral("CVType")))
                QVERIFY2(same(cmd->getCVIndex(), Indices{0, 1, 2, 0, 1, 2}), c.name);
            // Nothing else of the method moved.
            VarSelParms expected = parmsBefore;
            // The centring is the one field of this structure that the edits above may have
            // changed.
            if (center)
                expected.center = 1;
            const VarSelParms now = cmd->parms();
            // Walking the method's own field table compares each field it lists without naming
            // them here, and the key in the message tells which one moved.
            for (const ParmField& f : cmd->parmTable()->fields())
                QVERIFY2(f.get(&now) == f.get(&expected), qPrintable(QString::fromLatin1(c.name) + " " + f.key));
        }
    }

    // The lists: numbers from 1 as typed, parts naming no variable dropped.
    void forcedListsParse_data()
    {
        // Each row gives the typed text and the indices from 0 that it must yield, so a typed
        // number n becomes n - 1.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<unsigned>>("indices");
        QTest::newRow("empty") << QString() << QList<unsigned>{};
        // Neither sorted nor made unique: 3,3,10 gives 2,2,9.
        QTest::newRow("order and repeats kept") << "3,3,10" << QList<unsigned>{2, 2, 9};
        // Zero names no variable, and 0 - 1 would wrap round to a huge unsigned index. It is
        // dropped while 5 and 7 still become 4 and 6.
        QTest::newRow("zero") << "5,0,7" << QList<unsigned>{4, 6};
        // The part has to be judged by its numeric value, since "00" is not the text "0".
        QTest::newRow("double zero") << "5,00,7" << QList<unsigned>{4, 6};
        QTest::newRow("doubled comma") << "5,,7" << QList<unsigned>{4, 6};
        QTest::newRow("trailing comma") << "5,7," << QList<unsigned>{4, 6};
        // 4294967297 is 2^32 + 1. Cut down to 32 bits it would become 1 and pass as index 0, so
        // the row expects it to vanish and only the 2 to remain, as index 1.
        QTest::newRow("beyond an index") << "4294967297,2" << QList<unsigned>{1};
    }
    void forcedListsParse()
    {
        QFETCH(QString, text);
        QFETCH(QList<unsigned>, indices);
        // Called on the class, so parsing is tested without building a dialog or a command.
        const Indices got = basicParaDlg::parseList(text);
        QCOMPARE(QList<unsigned>(got.begin(), got.end()), indices);
    }

    // A stored value outside a box is shown flagged and kept; changing that
    // box gives it its range again.
    void storedValuesOutsideTheBoxesAreKept()
    {
        NodeCommandVarSelPLSUVE uve;
        // The weights have no widget in this dialog. They are set to distinct values so that a
        // later write which resets them would be noticed.
        const arma::rowvec xWeights{1.0, 2.0, 0.5}, yWeights{3.0};
        QVERIFY(uve.setParm(1, CV_Type(3), CV_Y_Order(10), 5, 20000, 1, Indices{0, 1, 0, 1}, 0, xWeights, yWeights,
                            CDataPretreat::CenterMean, CDataPretreat::ScaleNone));   // 0 noise: as many as variables
        varSelect_UVE_PLS_ParaDlg dlg(&uve);
        // The box shows the stored 0 although its normal minimum is 10. Without widening the range
        // a spin box would clamp it to 10 and show a value the command does not hold.
        QCOMPARE(dlg.noiseVarNumSpinBox->value(), 0);
        QVERIFY(VarSelParaFields::isFlagged(dlg.noiseVarNumSpinBox));
        QVERIFY(!dlg.noiseVarNumSpinBox->toolTip().isEmpty());
        QCOMPARE(dlg.maxPCSpinBox->value(), 20000);
        // An edit elsewhere in the dialog. The checks after it prove that the segments, both
        // weights, the 0 noise variables and the 20000 components all survive that write.
        dlg.cvTypeComboBox->setCurrentIndex(dlg.cvTypeComboBox->findData(4));   // "Custom"
        QCOMPARE(uve.getCVType(), 4);
        QVERIFY(same(uve.getCVIndex(), Indices{0, 1, 0, 1}));
        QVERIFY(arma::approx_equal(uve.getXWeights(), xWeights, "absdiff", 0.0));
        QVERIFY(arma::approx_equal(uve.getYWeights(), yWeights, "absdiff", 0.0));
        QCOMPARE(uve.getNoisVarNum(), 0);
        QCOMPARE(uve.getMaxPC(), 20000);
        // Stepping up from 0 does not give 1: the box takes back its range, so the value lands on
        // the minimum of 10, the flag goes and 10 is written.
        dlg.noiseVarNumSpinBox->stepUp();
        QVERIFY(!VarSelParaFields::isFlagged(dlg.noiseVarNumSpinBox));
        QCOMPARE(dlg.noiseVarNumSpinBox->minimum(), 10);
        QCOMPARE(uve.getNoisVarNum(), 10);

        // Stepwise MLR: a level outside 0.01 to 0.99 stays until edited.
        NodeCommandVarSelStepMLR mlr;
        // The level 1.5 is above the box's usual maximum of 0.99.
        QVERIFY(mlr.setParm0(1.5, 3, Indices{}, Indices{}));
        varSelect_StepMLR_ParaDlg step(&mlr);
        QCOMPARE(step.thresholdSpinBox->value(), 1.5);
        QCOMPARE(mlr.getThredShold(), 1.5);
        // Editing the number of variables must leave the odd level alone, both before and after
        // the write.
        step.maxVarNumSpinBox->setValue(4);
        QCOMPARE(mlr.getThredShold(), 1.5);
        // Once the level itself is edited the usual range applies again, and the step down from
        // 1.5 ends at 0.99.
        step.thresholdSpinBox->stepDown();
        QCOMPARE(step.thresholdSpinBox->maximum(), 0.99);
        QCOMPARE(mlr.getThredShold(), 0.99);

        // Random Frog: running times in the thousands and a threshold above 1.
        NodeCommandVarSelRandomfrogPLS frog;
        // These large values must be shown in full, and they must be the same after another widget
        // is edited. Building the dialog may not write either.
        QVERIFY(frog.setParm(QStringLiteral("Iterations"), 5000));
        QVERIFY(frog.setParm(QStringLiteral("InitialVariables"), 150));
        QVERIFY(frog.setParm0(1.5, 0, Indices{}, Indices{}));
        const QString before = contentOf(&frog);
        varSelect_RandomFrogPLS_ParaDlg rf(&frog);
        QCOMPARE(contentOf(&frog), before);
        QCOMPARE(rf.timesSpinBox->value(), 5000);
        QCOMPARE(rf.initVarNumSpinBox->value(), 150);
        QCOMPARE(rf.thresholdSpinBox->value(), 1.5);
        // The only edit made here; the running times and the threshold are read back afterwards to
        // show that they did not move.
        rf.evaluationComboBox->setCurrentIndex(1);
        QCOMPARE(frog.getRegcoefSr(), 1);
        QCOMPARE(frog.getRunTimes(), 5000);
        QCOMPARE(frog.getThredShold(), 1.5);
    }

    // Moving-window PLS: the PCs stay below the window; an even window
    // reaches the command and becomes 15 when its editing finishes.
    void movingWindow()
    {
        NodeCommandVarSelMWPLS mw;
        // 20 components in a window of 31 variables.
        QVERIFY(mw.setParm(20, 31, 1, CDataPretreat::CenterMean, CDataPretreat::ScaleNone));
        varSelect_MWPLS_ParaDlg dlg(&mw);
        QCOMPARE(dlg.windowSizeSpinBox->value(), 31);
        QCOMPARE(dlg.maxPCSpinBox->value(), 20);
        // The limit is the window less one, 31 - 1 = 30.
        QCOMPARE(dlg.maxPCSpinBox->maximum(), 30);

        // One step takes the odd 31 to the even 30. It is written as it is, since the correction
        // waits for the end of editing, and 20 components still fit under 29.
        dlg.windowSizeSpinBox->stepDown();
        QCOMPARE(mw.getWndSize(), 30);
        QCOMPARE(mw.getMaxPC(), 20);
        // A change of the components must not correct the even window on the way.
        dlg.maxPCSpinBox->setValue(18);
        QCOMPARE(mw.getMaxPC(), 18);
        QCOMPARE(mw.getWndSize(), 30);

        // With the old text selected, the typed digits replace it instead of being added to it.
        dlg.windowSizeSpinBox->selectAll();
        QTest::keyClicks(dlg.windowSizeSpinBox, QStringLiteral("20"));
        // Return finishes the editing, which turns the even 20 into 15. The components then may be
        // at most 14, so the command's 18 comes down to 14 together with the window.
        QTest::keyClick(dlg.windowSizeSpinBox, Qt::Key_Return);
        QCOMPARE(dlg.windowSizeSpinBox->value(), 15);
        QCOMPARE(dlg.maxPCSpinBox->maximum(), 14);
        QCOMPARE(mw.getWndSize(), 15);
        QCOMPARE(mw.getMaxPC(), 14);
    }

    // MIA: the SVM widgets follow type and kernel; nu 0 is refused with a
    // message and the command keeps its nu; a P edit alone is written.
    void miaSvm()
    {
        NodeCommandVarSelMIA4SVC svc;
        varSelect_MIASVC_ParaDlg c(&svc);
        // isVisible() is true only when every ancestor is shown as well, so the group box needs a
        // host window on screen before the visibility checks mean anything.
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(c.paraGroupBox);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, kPatientMs));
        // The starting state of a new command: the widgets for C and gamma are shown, those for nu
        // and degree are hidden.
        QVERIFY(c.cLabel->isVisible() && !c.nuLabel->isVisible());
        QVERIFY(c.gammaSpinBox->isVisible() && !c.degreeSpinBox->isVisible());
        c.kernelComboBox->setCurrentIndex(1);   // polynomial
        QVERIFY(c.degreeSpinBox->isVisible() && c.gammaSpinBox->isVisible());
        QCOMPARE(svc.getSvmParameter().kernel_type, 1);
        // The kernel at index 0 uses neither degree nor gamma, so both go.
        c.kernelComboBox->setCurrentIndex(0);
        QVERIFY(!c.degreeSpinBox->isVisible() && !c.gammaSpinBox->isVisible());
        // C and nu replace each other: exactly one of them is shown for a given type.
        c.svmTypeComboBox->setCurrentIndex(1);   // nu-SVC
        QVERIFY(c.nuLabel->isVisible() && !c.cLabel->isVisible());
        QCOMPARE(svc.getSvmParameter().svm_type, 1);
        // Kept to compare with after the refused edit. It has to be above 0, or a stored 0 could
        // not be told from a refused one.
        const double nu = svc.getSvmParameter().nu;
        QVERIFY(nu > 0);
        // The box accepts 0 while the command does not, so for a moment the two differ and the
        // message label says so.
        c.nuSpinBox->setValue(0.0);
        QVERIFY(c.nuMessageLabel->isVisible());
        QCOMPARE(svc.getSvmParameter().nu, nu);
        // A valid value clears the message and is written again, so a refusal does not block later
        // edits.
        c.nuSpinBox->setValue(0.3);
        QVERIFY(!c.nuMessageLabel->isVisible());
        QCOMPARE(svc.getSvmParameter().nu, 0.3);

        NodeCommandVarSelMIA4SVR svr;
        QVERIFY(svr.setParm(QStringLiteral("Gamma"), 0));   // stored commands may hold it
        QVERIFY(svr.setParm(QStringLiteral("Fold"), 150));
        const QString before = contentOf(&svr);
        varSelect_MIASVR_ParaDlg r(&svr);
        QCOMPARE(contentOf(&svr), before);
        QCOMPARE(r.foldSpinBox->value(), 150);
        // P is the only value edited. Gamma 0 and fold 150 must come through that write unchanged.
        r.pSpinBox->setValue(0.25);
        QCOMPARE(svr.getSvmParameter().p, 0.25);
        QCOMPARE(svr.getSvmParameter().gamma, 0.0);
        QCOMPARE(svr.getFold(), 150);
    }

    // CARS: the ratio shows only with random sampling.
    void carsRandomSampling()
    {
        NodeCommandVarSelCarsPLS cars;
        QVERIFY(cars.setParm(QStringLiteral("RandSampling"), 1));
        // More digits than the box shows, to see how the value is displayed.
        QVERIFY(cars.setParm(QStringLiteral("Ratio"), 0.1234567));
        varSelect_CarsPLS_ParaDlg dlg(&cars);
        QCOMPARE(dlg.paraGroupBox->title(), QStringLiteral("Default Parameters"));
        QVERIFY(dlg.randSamplingCheckBox->isChecked());
        // This dialog is never shown, so isVisible() would be false either way. isHidden() tells
        // whether the widget itself was hidden, which is what the check box controls.
        QVERIFY(!dlg.ratioSpinBox->isHidden());
        // Six decimals, rounded: 0.1234567 reads 0.123457.
        QCOMPARE(dlg.ratioSpinBox->text(), QStringLiteral("0.123457"));
        dlg.randSamplingCheckBox->setChecked(false);
        QVERIFY(dlg.ratioSpinBox->isHidden() && dlg.ratioLabel->isHidden());
        QCOMPARE(cars.getRandSampling(), false);
    }

    // The batch editor embeds the dialog of the command's class.
    void batchEditorEmbedsTheDialog()
    {
        // One batch object serves all classes in turn and lives on while each command is destroyed
        // at the end of its pass.
        CommonOPAboutBatch common;
        for (const DialogCase& c : allDialogs()) {
            std::unique_ptr<NodeCommandVarSel> cmd(c.command());
            const QString before = contentOf(cmd.get());
            QWidget* w = common.createParaWidget(cmd.get());
            // The cast also fails on a null pointer, so this covers both a missing widget and one
            // of the wrong kind.
            QVERIFY2(qobject_cast<QGroupBox*>(w), c.name);
            QCOMPARE(contentOf(cmd.get()), before);
        }
    }

    // The default editor shows the method panel and the threshold only, and
    // its OK stores them, Random Frog and MIA included; nothing else.
    void defaultEditorStoresEveryMethod()
    {
        defaultParaDlg editor;
        ProjectTreeModel* model = editor.treeModel();
        // Press the catalogue entry of a method class.
        auto press = [&](const QMetaObject& cls) -> QWidget* {
            // A std::function, so that the lambda can call itself. The search goes depth first and
            // tests a node before its children.
            std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QModelIndex {
                for (int r = 0; r < model->rowCount(parent); ++r) {
                    const QModelIndex i = model->index(r, 0, parent);
                    // The model's void pointer must first go back to NodeBase, the type it is read
                    // as, and only then up to QObject. Going straight to QObject would skip any
                    // pointer adjustment between the two.
                    auto* n = static_cast<QObject*>(static_cast<NodeBase*>(i.internalPointer()));
                    // Comparing meta objects demands the exact class; a class derived from it does
                    // not match.
                    if (n && n->metaObject() == &cls)
                        return i;
                    const QModelIndex deeper = find(i);
                    if (deeper.isValid())
                        return deeper;
                }
                return QModelIndex();
            };
            const QModelIndex i = find(QModelIndex());
            if (!i.isValid())
                return nullptr;
            // The slot is invoked by name, which works whatever its access level. The editor lives
            // in this thread, so the call is direct and the panel is in place when it returns.
            QMetaObject::invokeMethod(&editor, "selectedChangedSlot", Q_ARG(QModelIndex, i));
            return editor.shownWidget();
        };

        QWidget* shown = press(NodeCommandVarSelPLSUVE::staticMetaObject);
        QVERIFY(shown);
        auto* uve = qobject_cast<varSelect_UVE_PLS_ParaDlg*>(editor.panel(QStringLiteral("varSelect_UVE_PLS")));
        QVERIFY(uve);
        // The editor shows the group box taken from the dialog, not the dialog itself.
        QCOMPARE(shown, static_cast<QWidget*>(uve->paraGroupBox));
        // The forced lists belong to one data set and not to defaults, so they must sit outside
        // the box that is shown.
        QVERIFY(uve->forceIncludeEdit->parentWidget() != uve->paraGroupBox);
        uve->thresholdSpinBox->setValue(0.25);
        uve->foldSpinBox->setValue(7);

        // Moving on to another method must not lose the edits of the first: the four panels keep
        // theirs until a single OK stores them all.
        press(NodeCommandVarSelRandomfrogPLS::staticMetaObject);
        auto* frog = qobject_cast<varSelect_RandomFrogPLS_ParaDlg*>(editor.panel(QStringLiteral("varSelect_RandomFrogPLS")));
        QVERIFY(frog);
        frog->timesSpinBox->setValue(4321);

        press(NodeCommandVarSelMIA4SVR::staticMetaObject);
        auto* mia = qobject_cast<varSelect_MIASVR_ParaDlg*>(editor.panel(QStringLiteral("varSelect_MIASVR")));
        QVERIFY(mia);
        mia->varNumEachTimeSpinBox->setValue(17);

        press(NodeCommandVarSelCarsPLS::staticMetaObject);
        auto* cars = qobject_cast<varSelect_CarsPLS_ParaDlg*>(editor.panel(QStringLiteral("varSelect_CarsPLS")));
        QVERIFY(cars);
        cars->timesSpinBox->setValue(77);

        NodeDefultValue* store = NodeDefultValue::Instance();
        // The record is fetched before OK and read again after it through the same pointer, so OK
        // has to update it in place.
        auto* uveRecord = store->getDefault<NodeCommandVarSelPLSUVE>(QStringLiteral("CommandVarSel_PLS_UVE"));
        QVERIFY(uveRecord);
        QVERIFY(uveRecord->getFold() != 7);   // nothing stored before OK
        // Up to here the edits lived in the panels alone.
        QMetaObject::invokeMethod(&editor, "OkBtnSlot");
        QCOMPARE(uveRecord->getFold(), 7);
        QCOMPARE(uveRecord->getThredShold(), 0.25);
        // Values the editor does not show stay at no limit and empty lists.
        QCOMPARE(uveRecord->getMaxSelVarNum(), 0);
        QVERIFY(uveRecord->getForcInclude().is_empty());
        QCOMPARE(store->getDefault<NodeCommandVarSelRandomfrogPLS>(QStringLiteral("CommandVarSel_Randomfrog_PLS"))
                     ->getRunTimes(),
                 4321);
        QCOMPARE(store->getDefault<NodeCommandVarSelMIA4SVR>(QStringLiteral("CommandVarSel_MIA_SVR"))
                     ->getVarNumEachTime(),
                 17);
        QCOMPARE(store->getDefault<NodeCommandVarSelCarsPLS>(QStringLiteral("CommandVarSel_Cars_PLS"))
                     ->getMaxRunTimes(),
                 77);

        // A dialog built afterwards shows what was stored.
        varSelect_UVE_PLS_ParaDlg again(nullptr);
        QCOMPARE(again.foldSpinBox->value(), 7);
        QCOMPARE(again.thresholdSpinBox->value(), 0.25);
    }

    // Pictures of a few dialogs as a host shows them, for looking at: set
    // VARSEL_DLG_GRAB_DIR to the folder that receives them.
    void grabForLooking()
    {
        // An unset and an empty variable are treated alike: the test is skipped. The folder must
        // exist already, because saving does not create it and would fail the check.
        const QString dir = qEnvironmentVariable("VARSEL_DLG_GRAB_DIR");
        if (dir.isEmpty())
            QSKIP("VARSEL_DLG_GRAB_DIR not set");
        // Lays the box into a temporary window, waits until it is on screen and saves it under the
        // given name, for example uve_pls.png. It returns nothing, as the QVERIFY macros inside
        // require.
        auto grab = [&dir](QWidget* box, const QString& name) {
            QWidget host;
            auto* layout = new QVBoxLayout(&host);
            layout->addWidget(box);
            host.resize(640, host.sizeHint().height());
            host.show();
            QVERIFY(QTest::qWaitForWindowExposed(&host, kPatientMs));
            QVERIFY(host.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
            // The window deletes its children when it goes out of scope, so the box is taken out
            // of the layout and freed of its parent first.
            layout->removeWidget(box);
            box->setParent(nullptr);
        };
        NodeCommandVarSelPLSUVE uve;
        QVERIFY(uve.setParm0(0.127, 0, Indices{0, 4}, Indices{}));
        varSelect_UVE_PLS_ParaDlg u(&uve);
        grab(u.paraGroupBox, QStringLiteral("uve_pls"));
        NodeCommandVarSelCarsPLS cars;
        // Random sampling is switched on so that the ratio row appears in the picture.
        QVERIFY(cars.setParm(QStringLiteral("RandSampling"), 1));
        varSelect_CarsPLS_ParaDlg c(&cars);
        grab(c.paraGroupBox, QStringLiteral("cars"));
        NodeCommandVarSelMIA4SVC svc;
        varSelect_MIASVC_ParaDlg m(&svc);
        grab(m.paraGroupBox, QStringLiteral("mia_svc"));
        NodeCommandVarSelMIA4SVR svr;
        varSelect_MIASVR_ParaDlg r(&svr);
        // The polynomial kernel brings up the degree as well as gamma.
        r.kernelComboBox->setCurrentIndex(1);
        grab(r.paraGroupBox, QStringLiteral("mia_svr_polynomial"));
        NodeCommandVarSelMWPLS mw;
        varSelect_MWPLS_ParaDlg w(&mw);
        grab(w.paraGroupBox, QStringLiteral("mwpls"));

        defaultParaDlg editor;
        ProjectTreeModel* model = editor.treeModel();
        std::function<QModelIndex(const QModelIndex&)> find = [&](const QModelIndex& parent) -> QModelIndex {
            for (int r = 0; r < model->rowCount(parent); ++r) {
                const QModelIndex i = model->index(r, 0, parent);
                // The cast tolerates a null pointer and accepts derived classes too, and the first
                // match in depth-first order is taken.
                if (qobject_cast<NodeCommandVarSelPLSUVE*>(static_cast<NodeBase*>(i.internalPointer())))
                    return i;
                const QModelIndex deeper = find(i);
                if (deeper.isValid())
                    return deeper;
            }
            return QModelIndex();
        };
        const QModelIndex i = find(QModelIndex());
        QVERIFY(i.isValid());
        // Expanded and selected for the picture only; the slot is then invoked by name to bring up
        // the panel.
        editor.methodTree()->expandAll();
        editor.methodTree()->setCurrentIndex(i);
        QMetaObject::invokeMethod(&editor, "selectedChangedSlot", Q_ARG(QModelIndex, i));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, kPatientMs));
        QVERIFY(editor.grab().save(dir + QStringLiteral("/default_editor_uve.png")));
    }
};

// Supplies main() with an application object, which the widgets need before any of them is built.
QTEST_MAIN(TestVarSelParaDlgs)
#include "test_varsel_paradlgs.moc"
