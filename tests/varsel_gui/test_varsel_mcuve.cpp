// MC-UVE: the panel's Monte-Carlo settings, the record of other parameters,
// the dialog's run (two threshold lines, the noise curve) and re-selection,
// runs refused before they start when each run's share of the samples cannot
// hold the latent variables, and the workflow panes built on a step command
// that ran before.
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include "support/RunnerWatch.h"
#include "VarSelDialogTestSupport.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "varsel/VarSelectBaseWidget.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/OtherPara_MCUVE.h"
#include "varsel/dialogs/VarSelMcuveMethods.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_PLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "varsel/panels/varSelect_MCUVE_OPLS_PropertyWidget.h"
#include "varsel/panels/varSelect_MCUVE_PCR_PropertyWidget.h"
#include "varsel/panels/varSelect_MCUVE_PLSDA_PropertyWidget.h"
#include "varsel/panels/varSelect_MCUVE_PLS_PropertyWidget.h"

using namespace KVB::Interfaces;
using namespace VarSelDialogTest;

namespace {

// Heights of the threshold lines: two points from x = 0 at one height.
QList<double> thresholdLines(const QwtPlot* plot)
{
    // A curve counts as a threshold line only if it has exactly two points, starts at x = 0 and is
    // level, so the longer curves of values stay out. Callers get the heights in ascending order,
    // which lets them compare against a fixed list such as {-0.5, 0.5}.
    QList<double> out;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        // The size is tested first, so sample(1) is not read from a curve with fewer than two
        // points.
        if (curve->dataSize() == 2 && curve->sample(0).x() == 0 && curve->sample(0).y() == curve->sample(1).y())
            out << curve->sample(0).y();
    }
    // Sorting makes the result independent of the order in which the plot returns its items.
    std::sort(out.begin(), out.end());
    return out;
}

// A spin box moves a value outside its range to the nearest bound without a message, so callers
// must stay within the limits that panelRangesAndDefaults checks; a noise count of 5, for example,
// would become 10.
void setPanel(VarSelMcuvePanel* panel, int noise, int times, double ratio)
{
    panel->noiseSpinBox->setValue(noise);
    panel->timesSpinBox->setValue(times);
    panel->ratioSpinBox->setValue(ratio);
}

} // namespace

// Each test builds its own project, dialog or panels. What they share is global: the default
// records behind NodeDefultValue and the current project info, so a test that changes a default
// has to put it back.
class TestVarSelMcuve : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test, so the registrations hold for all tests below.
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        registerVarSelMcuveMethods();
    }
    void otherParaRecord();
    void panelRangesAndDefaults();
    void panelsInValidationProjects();
    void tooFewSamplesPerRunAreRefused_data();
    void tooFewSamplesPerRunAreRefused();
    void dialogRunsAndReselects();
    void panesShowTheStepCommand_data();
    void panesShowTheStepCommand();
};

// Each comparison changes one argument of the base record and leaves the others equal, so a
// failing line points at the field that was ignored.
void TestVarSelMcuve::otherParaRecord()
{
    const QStringList y{QStringLiteral("y")};
    const OtherPara_MCUVE base = makeOtherPara_MCUVE(10, 100, 0.5, y, 3, 0, -1);
    // The ratio is compared with a tolerance: a difference of 1e-9 counts as equal, while 1e-7 on
    // the next line counts as a change.
    QVERIFY(!isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(10, 100, 0.5 + 1e-9, y, 3, 0, -1)));
    QVERIFY(isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(10, 100, 0.5 + 1e-7, y, 3, 0, -1)));
    QVERIFY(isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(11, 100, 0.5, y, 3, 0, -1)));
    QVERIFY(isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(10, 101, 0.5, y, 3, 0, -1)));
    QVERIFY(isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(10, 100, 0.5, {QStringLiteral("z")}, 3, 0, -1)));
    QVERIFY(isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(10, 100, 0.5, y, 4, 0, -1)));
    QVERIFY(isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(10, 100, 0.5, y, 3, 1, -1)));
    QVERIFY(isOtherParaDiff_MCUVE(base, makeOtherPara_MCUVE(10, 100, 0.5, y, 3, 0, 1)));
}

void TestVarSelMcuve::panelRangesAndDefaults()
{
    varSelect_MCUVE_OPLS_PropertyWidget panel;
    QCOMPARE(panel.noiseSpinBox->minimum(), 10);
    QCOMPARE(panel.noiseSpinBox->maximum(), 1000);
    QCOMPARE(panel.timesSpinBox->minimum(), 10);
    QCOMPARE(panel.timesSpinBox->maximum(), 10000);
    QCOMPARE(panel.ratioSpinBox->minimum(), 0.1);
    QCOMPARE(panel.ratioSpinBox->maximum(), 0.9);
    QCOMPARE(panel.ratioSpinBox->singleStep(), 0.1);

    // A stored 5 runs shows as 10.
    auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelPLSMCUVE>(
        QStringLiteral("CommandVarSel_PLS_MCUVE"));
    QVERIFY(record);
    // The default record is shared by the whole process, so its value is kept here and written
    // back after the panel has read the 5.
    const double times = record->parm(QStringLiteral("Samplings"));
    QVERIFY(record->setParm(QStringLiteral("Samplings"), 5));
    varSelect_MCUVE_PLS_PropertyWidget pls;
    // The panel has to load its defaults while the record still holds 5; the minimum of the box
    // then lifts that to 10.
    pls.setParaDefaultValue();
    // Restored ahead of the comparisons, because a failing QCOMPARE leaves the function at once
    // and would skip the restore.
    QVERIFY(record->setParm(QStringLiteral("Samplings"), times));
    QCOMPARE(pls.timesSpinBox->value(), 10);
    QCOMPARE(pls.ratioSpinBox->value(), record->getRatio());
}

// The PLS and PLS-DA settings are the model's in a validation or prediction
// project and cannot be edited; the others can.
void TestVarSelMcuve::panelsInValidationProjects()
{
    // Constructing the info makes it the current project, as the next check confirms. It is
    // declared before the panels, so it exists when they are built and is destroyed after them.
    Pattern_NodeProjectInfo info(QStringLiteral("Pattern Info"), Pattern_NodeProjectInfo::PatternValidationRegression);
    QCOMPARE(gPattern_NodeProjectInfo, &info);
    varSelect_MCUVE_PLS_PropertyWidget pls;
    varSelect_MCUVE_PLSDA_PropertyWidget plsda;
    varSelect_MCUVE_OPLS_PropertyWidget opls;
    varSelect_MCUVE_PCR_PropertyWidget pcr;
    for (VarSelMcuvePanel* panel : {static_cast<VarSelMcuvePanel*>(&pls), static_cast<VarSelMcuvePanel*>(&plsda),
                                    static_cast<VarSelMcuvePanel*>(&opls), static_cast<VarSelMcuvePanel*>(&pcr)}) {
        const bool locked = panel == &pls || panel == &plsda;
        QCOMPARE(panel->noiseSpinBox->isEnabled(), !locked);
        QCOMPARE(panel->timesSpinBox->isEnabled(), !locked);
        QCOMPARE(panel->ratioSpinBox->isEnabled(), !locked);
    }
}

void TestVarSelMcuve::tooFewSamplesPerRunAreRefused_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("lvs");
    QTest::addColumn<bool>("refused");
    // Ten samples: each run takes ratio x 10 of them and needs lvs + 2.
    QTest::newRow("1 sample for 1 LV") << 0.1 << 1 << true;
    // The boundary case: 0.3 x 10 gives 3 samples and 1 + 2 are needed, so equality is accepted.
    // With 2 latent variables the same share falls one short of 4.
    QTest::newRow("3 samples for 1 LV") << 0.3 << 1 << false;
    QTest::newRow("3 samples for 2 LVs") << 0.3 << 2 << true;
    QTest::newRow("5 samples for 3 LVs") << 0.5 << 3 << false;
}

void TestVarSelMcuve::tooFewSamplesPerRunAreRefused()
{
    QFETCH(double, ratio);
    QFETCH(int, lvs);
    QFETCH(bool, refused);
    Project project(smallData(10, 30));
    auto dlg = project.dialogOnData<VarSelectDlg_MCUVE_PLS>();
    setPanel(dlg->panel(), 10, 10, ratio);
    dlg->maxPCSpinBox->setValue(lvs);
    // Makes sure the box did not clamp the number; otherwise the row would test another case than
    // the one it names.
    QCOMPARE(dlg->maxPCSpinBox->value(), lvs);
    BoxQueue boxes;
    // Both watchers are created before the click, so they see the boxes and runs it causes.
    RunnerWatch runners;
    dlg->computeBtn->click();
    if (refused) {
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.titles.first(), QStringLiteral("Warning!"));
        QVERIFY(boxes.texts.first().contains(QStringLiteral("%1 latent variables").arg(lvs)));
        // No run was counted, which shows that the refusal comes before the background runner
        // starts.
        QCOMPARE(runners.runs(), 0);
        QVERIFY(!dlg->resultShown);
    } else {
        // The run finishes in the background, so the check is repeated while events are processed
        // instead of being made once after the click.
        QTRY_VERIFY(dlg->resultShown);
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QCOMPARE(runners.runs(), 1);
    }
}

// A run draws the values (noise columns in their own curve) with lines at
// plus and minus the threshold; a new threshold selects again without a run;
// only the Monte-Carlo and model settings count as other parameters.
void TestVarSelMcuve::dialogRunsAndReselects()
{
    Project project(smallData(40, 30));
    auto dlg = project.dialogOnData<VarSelectDlg_MCUVE_PLS>();
    QCOMPARE(dlg->windowTitle(), QStringLiteral("MC-UVE(PLS) for Variable Selection"));
    QCOMPARE(dlg->tabWidget->count(), 1);
    setPanel(dlg->panel(), 12, 20, 0.8);
    dlg->maxPCSpinBox->setValue(2);
    // The table goes by absolute value, so a threshold of 0 lets all 30 variables through and the
    // row count below is known in advance.
    dlg->thresholdSpinBox->setValue(0);
    BoxQueue boxes;
    RunnerWatch runners;
    dlg->computeBtn->click();
    QTRY_VERIFY(dlg->resultShown);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    NodeCommandVarSelPLSMCUVE* command = dlg->methodCommand();
    QCOMPARE(command->getTimes(), 20);
    QCOMPARE(command->getRatio(), 0.8);
    QCOMPARE(command->getNoisVarNum(), 12);
    QCOMPARE(command->getAlgorithm(), 1);
    // The result holds the 30 variables followed by the 12 noise columns, 42 in all; the table
    // lists only the first 30.
    QCOMPARE(command->getResultMatrix().n_cols, arma::uword(42));
    QCOMPARE(dlg->resultTable->rowCount(), 30);

    // The informative variables 4..10 carry the largest values.
    const arma::rowvec v = arma::abs(command->getResultRow().head(30));
    // Columns 3 to 9 count from zero and are variables 4 to 10. Rounding their smallest value down
    // to hundredths, for example 7.318 to 7.31, keeps that variable at or above the threshold.
    const double cut = std::floor(arma::min(v.subvec(3, 9)) * 100) / 100;
    dlg->thresholdSpinBox->setValue(cut);
    QCOMPARE(runners.runs(), 1);
    QCOMPARE(thresholdLines(dlg->resultPlot), (QList<double>{-cut, cut}));
    // The expected count is worked out from the values of the first run, so the table must agree
    // with a selection made without computing again.
    QCOMPARE(dlg->resultTable->rowCount(), int(arma::accu(v >= cut)));
    const QList<int> listed = variableColumn(dlg->resultTable);
    for (int j = 4; j <= 10; ++j)
        QVERIFY(listed.contains(j));

    // The threshold went from 0 to the cut since the run, yet nothing counts as changed; moving
    // the runs from 20 to 30 does.
    QVERIFY(!dlg->isOtherParaChanged());
    dlg->panel()->timesSpinBox->setValue(30);
    QVERIFY(dlg->isOtherParaChanged());

    const QString shots = qEnvironmentVariable("VARSEL_SHOT_DIR");
    if (!shots.isEmpty()) {
        dlg->resize(1200, 800);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get(), kPatientMs));
        // The short wait lets pending layout and painting finish before the picture is taken.
        QTest::qWait(100);
        QVERIFY(dlg->grab().save(QDir(shots).filePath(QStringLiteral("mcuve_pls_dialog.png"))));
    }
}

void TestVarSelMcuve::panesShowTheStepCommand_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("PLS") << NodeType::CommandVarSelPLSMCUVE;
    QTest::newRow("PLS-DA") << NodeType::CommandVarSelPLSDAMCUVE;
}

// A pane rebuilt on a step command that ran shows its result at once, keeps
// the command's maximum count and writes back what it shows; at most 20
// latent variables.
void TestVarSelMcuve::panesShowTheStepCommand()
{
    QFETCH(int, type);
    const bool classes = type == NodeType::CommandVarSelPLSDAMCUVE;
    std::unique_ptr<NodeMatrix> data(smallData(60, 50, classes));
    NodeBatchTreatment batch(QStringLiteral("Batchtreatment"));
    auto* command = qobject_cast<NodeCommandVarSelMCUVE*>(NodeFactrory::CreateNode(type));
    QVERIFY(command);
    batch.PushBackChildNode(command);
    QVERIFY(command->setParm(1, 3, 10, 0.7, 10, arma::rowvec(), arma::rowvec(), KVB::CDataPretreat::CenterMean,
                             KVB::CDataPretreat::ScaleNone));
    QVERIFY(command->setParm0(0.5, 15, {}, {}));
    // The command runs on a copy, so whatever the run does to its matrix does not reach the data
    // the pane is built on.
    std::unique_ptr<NodeMatrix> copy(VarSelFixtures::makeMatrix(*data->getMat(), *data->getY(), data->getY_Title()));
    QCOMPARE(command->Apply2Matrix(copy.get(), {QStringLiteral("y")}, true, KVB_OrvaneDLL_Control_Data(false, false)), 0);
    // Taken from the command before the pane exists, so the row count is checked against the run
    // itself.
    const int selected = int(command->getSelectedIndex().n_elem);

    // The pane works on the command, the batch and the data without being handed ownership of the
    // data. Declared last of these, it is destroyed first.
    std::unique_ptr<VarSelectBaseWidget> pane(VarSelectPaneRegistry::instance().create(command, &batch, data.get()));
    QVERIFY(pane);
    QCOMPARE(pane->command, command);
    QCOMPARE(pane->maxVarNumSpinBox->value(), 15);
    QCOMPARE(pane->maxPCSpinBox->maximum(), 20);
    QCOMPARE(pane->maxPCSpinBox->value(), 3);
    QCOMPARE(pane->thresholdSpinBox->value(), 0.5);
    QVERIFY(pane->resultShown);
    QCOMPARE(pane->resultTable->rowCount(), selected);
    QCOMPARE(pane->resultPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("t values"));
    QCOMPARE(thresholdLines(pane->resultPlot), (QList<double>{-0.5, 0.5}));

    const QString shots = qEnvironmentVariable("VARSEL_SHOT_DIR");
    if (!shots.isEmpty()) {
        pane->advancedCheckBox->setChecked(true);
        pane->resize(1000, 700);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get(), kPatientMs));
        QTest::qWait(100);
        // The node type in hexadecimal keeps the pictures of the two rows apart.
        QVERIFY(pane->grab().save(QDir(shots).filePath(QStringLiteral("mcuve_pane_%1.png").arg(type, 0, 16))));
    }

    // 25 is above the maximum of 20, so the box settles at 20, and that is the number written to
    // the command below.
    pane->maxPCSpinBox->setValue(25);
    QCOMPARE(pane->maxPCSpinBox->value(), 20);
    // Takes the settings shown now as the new reference, so the step from 3 to 20 latent variables
    // no longer counts as a change, while the later ratio of 0.6 does.
    pane->saveOtherPara();
    QVERIFY(!pane->isOtherParaChanged());
    auto* panel = pane->findChild<VarSelMcuvePanel*>();
    QVERIFY(panel);
    QCOMPARE(panel->timesSpinBox->value(), 10);
    panel->ratioSpinBox->setValue(0.6);
    QVERIFY(pane->isOtherParaChanged());
    pane->writeParameterToCommand();
    // The count of 15 was never touched in the pane, so it has to survive the write, next to the
    // edited ratio and the clamped 20.
    QCOMPARE(command->getMaxVarNum(), 15);
    QCOMPARE(command->getRatio(), 0.6);
    QCOMPARE(command->getMaxPC(), 20);
}

// The test class is declared with Q_OBJECT in a source file, so the moc output has to be included
// at the end of that file.
QTEST_MAIN(TestVarSelMcuve)
#include "test_varsel_mcuve.moc"
