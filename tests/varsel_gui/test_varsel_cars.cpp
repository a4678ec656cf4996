// CARS: the command's choice does not depend on the threshold, the panel's
// rules, the dialog's run on tecator with its two-column table and OK, a
// sampling ratio too small for the latent variables refused before the run,
// and the pane in the workflow's variable-selection step feeding step 6.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <qwt_plot.h>

#include <cmath>
#include <memory>

#include "VarSelDialogTestSupport.h"
#include "VarSelWindowFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"
#include "nodes/workflow/Pattern_Modeling.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Pretreat.h"
#include "nodes/workflow/Pattern_VariableSelection.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"
#include "varsel/dialogs/VarSelCarsMethods.h"
#include "varsel/dialogs/VarSelectDlg_CarsPLS.h"
#include "varsel/panels/varSelect_CarsPLS_PropertyWidget.h"
#include "varsel/panes/VarSelectWidget_CarsPLS.h"
#include "workflow/MW_Modeling.h"
#include "workflow/MW_VariableSelection.h"
#include "workflow/StepNodeFactory.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

using VarSelDialogTest::grab;

// One default-built control record serves the direct Apply2Matrix calls in this file; the dialog
// and pane tests run their commands through the widgets instead.
const KVB_OrvaneDLL_Control_Data kRun;

// Gives one entry per table row, with an empty string where a cell has no item, so the list is as
// long as the table and a missing cell shows up in a comparison.
QStringList columnTexts(const QTableWidget* t, int column)
{
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r)
        out << (t->item(r, column) ? t->item(r, column)->text() : QString());
    return out;
}

} // namespace

// Qt Test runs each private slot as its own test. Each one builds its own data and widgets; the
// defaults record changed in panelRules is shared, which is why that test puts it back.
class TestVarSelCars : public QObject
{
    Q_OBJECT
private slots:
    void commandIgnoresTheThreshold();
    void panelRules();
    void dialogOnTecator();
    void ratioTooSmallIsRefused();
    void paneKeepsItsCommandOrThePlsModel();
    void paneInTheWorkflowFeedsTheModel();
};

// Whatever threshold a path passes (0.99 by a run, the hidden box's 0 by a
// re-selection or a pane), the command holds and selects the same.
void TestVarSelCars::commandIgnoresTheThreshold()
{
    std::unique_ptr<NodeMatrix> data(VarSelFixtures::synthetic());
    QVERIFY(data);
    arma::Col<unsigned int> selection;
    for (double threshold : {0.99, 0.0, 37.5}) {
        // Applying a selection cuts the matrix it is given, so each pass works on a fresh clone
        // and all three thresholds start from the same columns.
        std::unique_ptr<NodeMatrix> copy(qobject_cast<NodeMatrix*>(data->Clone()));
        NodeCommandVarSelCarsPLS cars;
        QVERIFY(cars.setParm0(threshold, 0, {}, {}));
        // Five segments, at most 3 latent variables, 20 runs, and random sampling off with a ratio
        // of 0.8. Only the threshold differs between passes, so a different choice could come from
        // nothing else in the settings.
        QVERIFY(cars.setParm(1, CV_Interleaved, CV_Y_Original, 5, 3, 1, {}, 20, false, 0.8, arma::rowvec(),
                             arma::rowvec(), CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(-1)));
        // The threshold passed in is accepted but not kept: after 37.5 the command still reports
        // 0.
        QCOMPARE(cars.getThredShold(), 0.0);
        QCOMPARE(cars.Apply2Matrix(copy.get(), {QStringLiteral("y")}, true, kRun), 0);
        // An empty choice must fail here, because the comparison further down would hold trivially
        // for empty vectors.
        QVERIFY(!cars.getSelectedIndex().is_empty());
        // The first pass supplies the reference; the later ones are compared with it element by
        // element, so the order of the indices counts too.
        if (selection.is_empty())
            selection = cars.getSelectedIndex();
        QVERIFY(arma::all(cars.getSelectedIndex() == selection));
        // A re-selection with another threshold keeps the choice.
        QVERIFY(cars.setParm0(0.5, 0, {}, {}));
        // Takes no matrix: it selects again from what the run above left in the command, so it has
        // to follow Apply2Matrix.
        QVERIFY(cars.reSelectVar());
        QVERIFY(arma::all(cars.getSelectedIndex() == selection));
    }
    NodeCommandVarSelCarsPLS cars;
    // The threshold's value has no effect, yet NaN is still refused, and the whole call with it:
    // the maximum count of 4 is not stored and stays at 0.
    QVERIFY(!cars.setParm0(std::nan(""), 4, {}, {}));
    QCOMPARE(cars.getMaxVarNum(), 0);
}

void TestVarSelCars::panelRules()
{
    varSelect_CarsPLS_PropertyWidget panel;
    QCOMPARE(panel.ratioSpinBox->minimum(), 0.1);
    QCOMPARE(panel.ratioSpinBox->maximum(), 1.0);
    QCOMPARE(panel.ratioSpinBox->singleStep(), 0.1);
    QCOMPARE(panel.ratioSpinBox->decimals(), 2);
    QCOMPARE(panel.maxRunTimesSpinBox->minimum(), 10);
    // The ratio only matters with random sampling, so its box follows the check box both ways,
    // starting disabled.
    QVERIFY(!panel.ratioSpinBox->isEnabled());
    panel.randSamplingCheckBox->setChecked(true);
    QVERIFY(panel.ratioSpinBox->isEnabled());
    panel.randSamplingCheckBox->setChecked(false);
    QVERIFY(!panel.ratioSpinBox->isEnabled());

    // Defaults: 5 running times show as 10; random sampling enables the ratio.
    auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelCarsPLS>(
        QStringLiteral("CommandVarSel_Cars_PLS"));
    QVERIFY(record);
    // The record is the one that panels read their defaults from, not a private copy. It is cloned
    // before the edits so that the end of the test can restore it.
    std::unique_ptr<NodeBase> kept(record->Clone());
    // The record itself accepts 5; it is the spin box, with its minimum of 10, that raises the
    // value when the panel loads it.
    QVERIFY(record->setParm(QStringLiteral("Samplings"), 5));
    QVERIFY(record->setParm(QStringLiteral("RandSampling"), 1));
    QVERIFY(record->setParm(QStringLiteral("Ratio"), 0.6));
    panel.setParaDefaultValue();
    QCOMPARE(panel.maxRunTimesSpinBox->value(), 10);
    QCOMPARE(panel.ratioSpinBox->value(), 0.6);
    QVERIFY(panel.randSamplingCheckBox->isChecked());
    QVERIFY(panel.ratioSpinBox->isEnabled());

    // A validation project opens the panel locked; random sampling from the
    // defaults still enables the ratio.
    {
        // The panel is given no project, so this node has to exist before the panel is built for
        // the lock to apply. The block ends its life together with the locked panel.
        Pattern_NodeProjectInfo validation(QStringLiteral("Pattern Info"),
                                           Pattern_NodeProjectInfo::PatternValidationRegression);
        varSelect_CarsPLS_PropertyWidget locked;
        QVERIFY(!locked.randSamplingCheckBox->isEnabled());
        QVERIFY(!locked.maxRunTimesSpinBox->isEnabled());
        QVERIFY(!locked.ratioSpinBox->isEnabled());
        // This relies on RandSampling still being 1 in the record, so the defaults may be restored
        // only after this block.
        locked.setParaDefaultValue();
        QVERIFY(locked.ratioSpinBox->isEnabled());
    }
    record->CloneFrom(kept.get());
}

// A run on tecator's fat: the two-column table of the selected variables,
// no plot, the forced lists off; a smaller maximum re-lists at once and OK
// applies exactly the listed columns as a new top-level matrix.
void TestVarSelCars::dialogOnTecator()
{
    // Created before the dialog because a modal message box would otherwise wait for an answer and
    // stall the test. Its list staying empty is also the proof that no warning was raised.
    BoxQueue boxes;
    NodeProject root;
    NodeMatrix* data = VarSelFixtures::tecator();
    QVERIFY(data);
    data->SetName(QStringLiteral("tecator"));
    // Added before the tree model is built, as the project's only child, so that row 0 of the
    // model is this matrix.
    root.PushBackChildNode(data);
    ProjectTreeModel model(&root);
    VarSelectDlg_CarsPLS dlg(&model, &root);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("CARS(PLS) Method for Variable Selection"));
    dlg.setCurrentTreeIndex(model.index(0, 0, QModelIndex()));
    dlg.clickAddBtn();
    dlg.resize(1200, 900);
    dlg.show();
    // In the plain frame, adding data enables the forced lists. CARS keeps them off, both here and
    // after the run.
    QVERIFY(!dlg.includeLineEdit->isEnabled());
    QVERIFY(!dlg.excludeLineEdit->isEnabled());
    // isVisibleTo asks whether the box itself is hidden within the dialog, whatever the state of
    // the dialog's own window.
    QVERIFY(!dlg.thresholdSpinBox->isVisibleTo(&dlg));
    QCOMPARE(dlg.maxVarNumSpinBox->value(), 100);
    // findText returns -1 for an unknown name, which would leave the box without a choice; the
    // next check catches that before the run uses a wrong y.
    dlg.yComboBox->setCurrentIndex(dlg.yComboBox->findText(QStringLiteral("fat")));
    QCOMPARE(dlg.yComboBox->currentText(), QStringLiteral("fat"));
    dlg.maxPCSpinBox->setValue(8);
    auto* panel = dlg.findChild<varSelect_CarsPLS_PropertyWidget*>();
    QVERIFY(panel);
    panel->maxRunTimesSpinBox->setValue(30);
    // The checks below do not wait, so they count on the whole run finishing inside the click.
    QTest::mouseClick(dlg.computeBtn, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));

    NodeCommandVarSelCarsPLS* c = dlg.carsCommand();
    QVERIFY(c->hasResult());
    QCOMPARE(c->getMaxRunTimes(), 30);
    QCOMPARE(c->getMaxPC(), 8);
    // The test sets neither this value nor the order below; they are what the dialog hands to the
    // command by itself.
    QCOMPARE(c->getAlgorithm(), 1);
    QCOMPARE(c->getCVYOrder(), 10);
    QVERIFY(dlg.secondResult);
    QVERIFY(!dlg.resultPlot->isVisible());
    QCOMPARE(dlg.resultTable->columnCount(), 2);
    QCOMPARE(dlg.resultTable->horizontalHeaderItem(0)->text(), QStringLiteral("Variable"));
    QCOMPARE(dlg.resultTable->horizontalHeaderItem(1)->text(), QStringLiteral("State"));
    // At least two variables are needed because the maximum is lowered to picked - 1 below, which
    // must still leave one to list and apply.
    const int picked = int(c->getSelectedIndex().n_elem);
    QVERIFY(picked >= 2);
    QCOMPARE(dlg.resultTable->rowCount(), picked);
    QVERIFY(dlg.okBtn->isEnabled());
    QVERIFY(!dlg.includeLineEdit->isEnabled());
    grab(&dlg, "cars_dialog_tecator");

    // Two fewer variables: the table shows what OK will apply.
    dlg.maxVarNumSpinBox->setValue(picked - 1);
    // No Compute click comes between: if the run picked 12, setting the maximum to 11 shortens the
    // table to 11 rows from the stored result.
    QCOMPARE(dlg.resultTable->rowCount(), picked - 1);
    QStringList listed = columnTexts(dlg.resultTable, 0);
    // The new maximum does not count as a changed parameter, since the result can be re-listed
    // without a run. Random sampling does count, and switching it back clears the change, so the
    // test is against the values of the run and not a flag set by editing.
    QVERIFY(!dlg.isOtherParaChanged());
    panel->randSamplingCheckBox->setChecked(true);
    QVERIFY(dlg.isOtherParaChanged());
    panel->randSamplingCheckBox->setChecked(false);
    QVERIFY(!dlg.isOtherParaChanged());

    QTest::mouseClick(dlg.okBtn, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
    // The source matrix stays in the project with all its columns, and the new one is appended
    // after it, hence last() below.
    QCOMPARE(root.GetChildren().size(), 2);
    auto* applied = qobject_cast<NodeMatrix*>(root.GetChildren().last());
    QVERIFY(applied);
    QCOMPARE(int(applied->getMat()->n_cols), picked - 1);
    QStringList appliedNumbers;
    // Applied columns keep the GUIDs of their source columns, which gives their numbers back:
    // source index 0 becomes "1", as in the table. An unknown GUID would give -1 + 1 = "0", which
    // matches no listed variable because numbering starts at 1.
    for (const QString& guid : applied->getColGUIDs())
        appliedNumbers << QString::number(data->getColGUIDs().indexOf(guid) + 1);
    // Both lists are sorted as text, so "10" comes before "2" in each alike; the comparison is
    // about which columns were applied, not their order.
    listed.sort();
    appliedNumbers.sort();
    QCOMPARE(appliedNumbers, listed);
}

// With random sampling, 10 % of 20 samples cannot carry 3 latent variables:
// a warning, and no run.
void TestVarSelCars::ratioTooSmallIsRefused()
{
    BoxQueue boxes;
    arma::arma_rng::set_seed(3);
    const arma::mat X(20, 30, arma::fill::randn);
    std::unique_ptr<NodeMatrix> data(VarSelFixtures::makeMatrix(X, arma::mat(X.col(2)), {QStringLiteral("y")}));
    NodeBatchTreatment holder(QStringLiteral("step"));
    // The command is created under the holder, and the pane gets only the holder and the data, so
    // the command must be there before the pane is built.
    auto* command = new NodeCommandVarSelCarsPLS(&holder);
    VarSelectWidget_CarsPLS pane(&holder, data.get());
    pane.show();
    auto* panel = pane.findChild<varSelect_CarsPLS_PropertyWidget*>();
    panel->randSamplingCheckBox->setChecked(true);
    // The smallest ratio the box allows: 0.1 of 20 samples is 2, fewer than the 3 latent variables
    // asked for next.
    panel->ratioSpinBox->setValue(0.1);
    pane.maxPCSpinBox->setValue(3);
    // The handler is called directly and the single box is answered by the queue, so the outcome
    // can be checked on the next line.
    pane.on_computeBtn_clicked();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("keeps 2 of the 20 samples")), qPrintable(boxes.texts.first()));
    // The refusal has to leave the command untouched, with no partial result a caller could take
    // for a selection.
    QVERIFY(!command->hasResult());
}

// A pane shows its command's maximum count (15 of 200 variables) and
// cross-validation, unless the project's first model command is a PLS one,
// whose cross-validation it takes.
void TestVarSelCars::paneKeepsItsCommandOrThePlsModel()
{
    arma::arma_rng::set_seed(9);
    const arma::mat X(20, 200, arma::fill::randn);
    std::unique_ptr<NodeMatrix> data(VarSelFixtures::makeMatrix(X, arma::mat(X.col(2)), {QStringLiteral("y")}));
    for (bool plsFirst : {false, true}) {
        NodeProject root;
        auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"),
                                                 Pattern_NodeProjectInfo::PatternRegression, NodeType::ModelPLS, &root);
        auto* pls = new NodeCommandModelPLS();
        // setParmValue returns a message, and an empty one means the value was accepted.
        QVERIFY(pls->setParmValue(QStringLiteral("cvType"), 3).isEmpty());
        QVERIFY(pls->setParmValue(QStringLiteral("fold"), 5).isEmpty());
        // Once pushed, the command belongs to the project info node; when it is not used it has no
        // parent and must be deleted here.
        if (plsFirst)
            info->PushBackChildNode(pls);
        else
            delete pls;
        NodeBatchTreatment holder(QStringLiteral("step"));
        auto* command = new NodeCommandVarSelCarsPLS(&holder);
        QVERIFY(command->setParm0(0, 15, {}, {}));
        // Type 2 with 4 segments differs from the PLS command's type 3 with 5, so the boxes reveal
        // which command they were filled from. Both 4 and 5 divide the 20 samples evenly; the
        // frame moves other counts, as it turns 4 segments of 10 samples into 5.
        QVERIFY(command->setParm(1, CV_Type(2), CV_Y_Original, 4, 3, 1, {}, 40, true, 0.7, arma::rowvec(),
                                 arma::rowvec(), CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(-1)));
        VarSelectWidget_CarsPLS pane(&holder, data.get());
        QCOMPARE(pane.maxVarNumSpinBox->value(), 15);
        // Only the cross-validation is taken from the PLS command. The latent variables, runs,
        // sampling and ratio remain those of the CARS command in both passes.
        QCOMPARE(pane.maxPCSpinBox->value(), 3);
        QCOMPARE(pane.cvTypeComboBox->currentIndex(), plsFirst ? 3 : 2);
        QCOMPARE(pane.segNumSpinBox->value(), plsFirst ? 5 : 4);
        auto* panel = pane.findChild<varSelect_CarsPLS_PropertyWidget*>();
        QCOMPARE(panel->maxRunTimesSpinBox->value(), 40);
        QVERIFY(panel->randSamplingCheckBox->isChecked());
        QCOMPARE(panel->ratioSpinBox->value(), 0.7);
        // The command has its parameters but has never run, so the pane has no result to list.
        QVERIFY(!pane.secondResult);
        // The write-back keeps them.
        pane.writeParameterToCommand();
        QCOMPARE(command->getMaxVarNum(), 15);
        // Writing back stores what the pane shows. With the PLS command first, the CARS command's
        // own 2 and 4 are therefore replaced by 3 and 5.
        QCOMPARE(command->getCVType(), plsFirst ? 3 : 2);
        QCOMPARE(command->getFold(), plsFirst ? 5 : 4);
        QCOMPARE(command->getThredShold(), 0.0);
    }
}

// Step 5 on gasoline (calibration set pretreated by SNV) with the CARS pane:
// the selection run keeps the command's choice, and step 6 models exactly
// those columns.
void TestVarSelCars::paneInTheWorkflowFeedsTheModel()
{
    // Must run before the page is built, so that its method box can offer CARS-PLS.
    registerVarSelCarsMethods();
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* ribbonPage = bar.addPage(QStringLiteral("Plot"));
    NodeProject root;
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), Pattern_NodeProjectInfo::PatternRegression,
                                             NodeType::ModelPLS, &root);
    NodeMatrix* raw = TestFixtures::loadGasoline(&root);
    QVERIFY(raw);
    QVector<int> rows;
    for (int i = 0; i < 40; ++i)
        rows << i;
    NodeMatrixRowSet calibration(QStringLiteral("Calibration"), raw, rows);
    // Turns the row set, the first 40 samples, into a matrix of its own, so the pretreatment works
    // on calibration samples alone.
    std::unique_ptr<NodeMatrix> calib(calibration.Convert2Matrix());
    NodeBatchTreatment chain(QStringLiteral("Pretreatments"));
    chain.PushBackChildNode(new NodeCommandPretreatSNV());
    NodeBase* out = nullptr;
    // The chain hands its result back through out as a new node, which is then named and added to
    // the project; 0 means success.
    QCOMPARE(chain.Apply2Matrix(out, calib.get(), true, nullptr, nullptr, nullptr, nullptr, QStringList(), kRun), 0);
    auto* pretreated = qobject_cast<NodeMatrix*>(out);
    QVERIFY(pretreated);
    pretreated->SetName(QStringLiteral("Pretreated"));
    root.PushBackChildNode(pretreated);
    // The pretreated matrix carries a copy of the chain that made it; the local chain goes away
    // with this test.
    pretreated->GetSubNode(NodeType::BatchTreatment, true)->CloneFrom(&chain);
    auto* step4 = new Pattern_Pretreat(QStringLiteral("Pretreat Partition"), info);
    // Step 4 refers to its result by GUID, not by pointer. This has to be set before step 5 is
    // created, since step 5 takes its input from there.
    step4->setPretreatedMatrixGUID(pretreated->GetGUID());
    StepNodeFactory factory;
    registerStepNodes(factory);
    info->setCurrentStep(5);
    QString why;
    // When a step cannot be created, the reason goes into why, which the check below prints.
    auto* step5 = qobject_cast<Pattern_VariableSelection*>(factory.create(5, info, &why));
    QVERIFY2(step5, qPrintable(why));

    BoxQueue boxes;
    MW_VariableSelection page(ribbonPage, step5);
    page.resize(1100, 750);
    page.show();
    auto* methods = page.findChild<QComboBox*>(QStringLiteral("methodCombo"));
    methods->setCurrentIndex(methods->findText(QStringLiteral("CARS-PLS")));
    // The pane is fetched after the method is switched, because the page shows a different pane
    // for each method.
    auto* pane = qobject_cast<VarSelectWidget_CarsPLS*>(page.currentPane());
    QVERIFY(pane);
    pane->maxPCSpinBox->setValue(6);
    pane->findChild<varSelect_CarsPLS_PropertyWidget*>()->maxRunTimesSpinBox->setValue(20);
    grab(&page, "cars_pane_step5");
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("variableSelectionButton")), Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));

    auto* command = qobject_cast<NodeCommandVarSelCarsPLS*>(page.currentCommand());
    QVERIFY(command);
    QVERIFY(command->hasResult());
    QCOMPARE(command->getMaxPC(), 6);
    QCOMPARE(command->getMaxRunTimes(), 20);
    // A copy, so the later checks on the pane and the model do not depend on the command staying
    // as it is.
    const arma::Col<unsigned int> picked = command->getSelectedIndex();
    QVERIFY(picked.n_elem >= 2);
    // Gasoline has 401 variables, so this demands a real reduction and not the full set.
    QVERIFY(picked.n_elem < 401);
    auto* selected = qobject_cast<NodeMatrix*>(step5->getVarSelectedMatrix());
    QVERIFY(selected);
    // The picks are 0-based column indices, converted because cols() takes Armadillo's own index
    // type. The tolerance of 0 below means the values must be copied exactly, in the order of the
    // picks.
    const arma::mat expected = pretreated->getMat()->cols(arma::conv_to<arma::uvec>::from(picked));
    QVERIFY(arma::approx_equal(*selected->getMat(), expected, "absdiff", 0.0));

    // The rebuilt pane lists the stored choice at once.
    pane = qobject_cast<VarSelectWidget_CarsPLS*>(page.currentPane());
    // The run replaces the pane, so the pointer from before the click must not be used any more.
    QVERIFY(pane);
    QVERIFY(pane->secondResult);
    QCOMPARE(pane->resultTable->rowCount(), int(picked.n_elem));
    grab(&page, "cars_pane_step5_result");

    // Step 6 models the selected columns.
    auto* step6 = qobject_cast<Pattern_Modeling*>(factory.create(6, info, &why));
    QVERIFY2(step6, qPrintable(why));
    // Compares pointers: step 6 must take the very node step 5 produced, not a copy with equal
    // values.
    QCOMPARE(step6->getInputMatrix(), static_cast<NodeBase*>(selected));
    MW_Modeling modeling(nullptr, step6);
    NodeModelX* built = modeling.model();
    QVERIFY(built);
    QCOMPARE(built->getXVariableCount(), int(picked.n_elem));
    // Compares the GUIDs in order as well, so the model's variables line up one to one with the
    // selected columns.
    QCOMPARE(built->getAllVariableGUIDs(), selected->getColGUIDs());
}

// Supplies main() with a QApplication, which the widgets need. The test class is declared in a
// .cpp file, so its moc code is included right after.
QTEST_MAIN(TestVarSelCars)
#include "test_varsel_cars.moc"
