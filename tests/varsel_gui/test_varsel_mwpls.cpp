// Moving-window PLS: the odd window of the panel, the ranges the data give
// the window and the latent variables in the dialog and the panes, a run in
// the dialog with its re-selection, and a window wider than the data refused
// before the run.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <qwt_plot.h>

#include <memory>

#include "VarSelDialogTestSupport.h"
#include "VarSelWindowFixtures.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"
#include "nodes/varsel/NodeCommandVarSelMWPLSDA.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/VarSelMwplsMethods.h"
#include "varsel/dialogs/VarSelectDlg_MWPLS.h"
#include "varsel/panels/varSelect_MWPLS_PropertyWidget.h"
#include "varsel/panes/VarSelectWidget_MWPLS.h"
#include "varsel/panes/VarSelectWidget_MWPLSDA.h"

using namespace KVB::Interfaces;

namespace {

using VarSelDialogTest::grab;

// A matrix of n samples and p variables whose y follows variables 3..9.
NodeMatrix* windowData(int n, int p)
{
    // The same n and p give the same matrix on each call, so a dialog and a pane can be compared
    // on equal data although each has its own copy.
    arma::arma_rng::set_seed(11);
    arma::mat X(n, p, arma::fill::randn);
    // The last column is capped for narrow data: with p = 6 the sum runs over columns 3..5. At
    // least 4 variables are needed, since column 3 must exist.
    arma::vec y = arma::sum(X.cols(3, std::min(9, p - 1)), 1) + 0.01 * arma::randn(n);
    return VarSelFixtures::makeMatrix(X, arma::mat(y), {QStringLiteral("y")});
}

// The project the dialog picks from: one matrix at the root.
struct Project
{
    explicit Project(NodeMatrix* data) : matrix(data)
    {
        root.PushBackChildNode(matrix);
        // Built once the matrix is in the project, so that index (0, 0) in dialogOnData is that
        // matrix.
        model.reset(new ProjectTreeModel(&root));
    }
    template <class Dialog>
    std::unique_ptr<Dialog> dialogOnData()
    {
        // The dialog holds pointers to the model and the root, so the Project has to be declared
        // before it and outlive it.
        auto dlg = std::make_unique<Dialog>(model.get(), &root);
        dlg->setCurrentTreeIndex(model->index(0, 0, QModelIndex()));
        dlg->clickAddBtn();
        return dlg;
    }
    // The root stands before the model, so the model that points to it is destroyed first.
    NodeProject root;
    NodeMatrix* matrix;
    std::unique_ptr<ProjectTreeModel> model;
};

// Imitates typing a value and leaving the box. setValue alone does not emit editingFinished, and
// the correction to an odd window waits for that signal.
void typeWindow(QSpinBox* box, int value)
{
    box->setValue(value);
    emit box->editingFinished();
}

} // namespace

class TestVarSelMwpls : public QObject
{
    Q_OBJECT
private slots:
    void panelKeepsTheWindowOdd();
    void rangesFollowTheData();
    void dialogRunsAndReselects();
    void paneShowsTheStoredResult();
    void registeredForTheTreeAndTheWorkflow();
    void windowWiderThanTheDataIsRefused();
};

void TestVarSelMwpls::panelKeepsTheWindowOdd()
{
    varSelect_MWPLS_PropertyWidget panel;
    QSpinBox* w = panel.wndSizeSpinBox;
    QCOMPARE(w->minimum(), 7);
    QCOMPARE(w->value(), 7);
    // An even value goes down to the next odd one: 8 becomes 7, while 9 stays as it is.
    typeWindow(w, 8);
    QCOMPARE(w->value(), 7);
    typeWindow(w, 9);
    QCOMPARE(w->value(), 9);
    // The arrows move by 2, so from an odd value they reach only odd ones, and no editingFinished
    // is needed to correct them.
    w->setValue(7);
    w->stepUp();
    QCOMPARE(w->value(), 9);
    w->stepUp();
    QCOMPARE(w->value(), 11);

    // A stored default of 20 shows 19.
    auto* record = NodeDefultValue::Instance()->getDefault<NodeCommandVarSelMWPLS>(QStringLiteral("CommandVarSel_MWPLS"));
    QVERIFY(record);
    // The default record is shared by the whole program, and the dialogs of the later tests may
    // read it, so its value is noted here and put back at the end.
    const double kept = record->parm(QStringLiteral("WindowWidth"));
    QVERIFY(record->setParm(QStringLiteral("WindowWidth"), 20));
    // The panel does not follow the record by itself; it takes the new default with this call, and
    // the even 20 is corrected on the way in.
    panel.setParaDefaultValue();
    QCOMPARE(w->value(), 19);
    record->setParm(QStringLiteral("WindowWidth"), kept);
}

// On 40 variables the window runs 7..20 and 21 becomes 19; the dialog then
// offers 1..18 latent variables, a pane 1..10. On 12 variables only 7 is left.
void TestVarSelMwpls::rangesFollowTheData()
{
    Project project(windowData(30, 40));
    auto dlg = project.dialogOnData<VarSelectDlg_MWPLS>();
    QSpinBox* window = dlg->mwplsPanel()->wndSizeSpinBox;
    QCOMPARE(window->minimum(), 7);
    QCOMPARE(window->maximum(), 20);
    QCOMPARE(dlg->maxVarNumSpinBox->value(), 40);
    // Two steps are at work: the box clamps 21 to its maximum of 20, then 20, being even, goes
    // down to 19. The latent variables end one below the window, at 18.
    typeWindow(window, 21);
    QCOMPARE(window->value(), 19);
    QCOMPARE(dlg->maxPCSpinBox->minimum(), 1);
    QCOMPARE(dlg->maxPCSpinBox->maximum(), 18);
    // A new window moves the limit at once: 7 leaves at most 6 latent variables.
    typeWindow(window, 7);
    QCOMPARE(dlg->maxPCSpinBox->maximum(), 6);
    // No cross-validation page.
    QCOMPARE(dlg->tabWidget->count(), 1);

    // The project keeps its own matrix, so the pane gets a second one, equal to it because of the
    // fixed seed.
    std::unique_ptr<NodeMatrix> data(windowData(30, 40));
    NodeBatchTreatment holder(QStringLiteral("step"));
    new NodeCommandVarSelMWPLS(&holder);
    VarSelectWidget_MWPLS pane(&holder, data.get());
    QSpinBox* paneWindow = pane.mwplsPanel()->wndSizeSpinBox;
    QCOMPARE(paneWindow->maximum(), 20);
    typeWindow(paneWindow, 21);
    QCOMPARE(paneWindow->value(), 19);
    // A pane stops at 10 latent variables even where the window of 19 would allow 18. With a
    // window of 7 the smaller limit of 6 holds again.
    QCOMPARE(pane.maxPCSpinBox->maximum(), 10);
    typeWindow(paneWindow, 7);
    QCOMPARE(pane.maxPCSpinBox->maximum(), 6);
    QCOMPARE(pane.resultPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("RMSE"));

    NodeBatchTreatment daHolder(QStringLiteral("step"));
    new NodeCommandVarSelMWPLSDA(&daHolder);
    // Half of 12 would be 6, less than the smallest window, so the range closes to the single
    // value 7.
    std::unique_ptr<NodeMatrix> narrow(windowData(30, 12));
    VarSelectWidget_MWPLSDA daPane(&daHolder, narrow.get());
    QCOMPARE(daPane.mwplsPanel()->wndSizeSpinBox->minimum(), 7);
    QCOMPARE(daPane.mwplsPanel()->wndSizeSpinBox->maximum(), 7);
    QCOMPARE(daPane.resultPlot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Error"));
}

void TestVarSelMwpls::dialogRunsAndReselects()
{
    BoxQueue boxes;
    Project project(windowData(30, 40));
    auto dlg = project.dialogOnData<VarSelectDlg_MWPLS>();
    dlg->resize(1200, 900);
    dlg->show();
    // The window comes before the latent variables because it sets their range; 2 fits the 1..6
    // that a window of 7 leaves.
    typeWindow(dlg->mwplsPanel()->wndSizeSpinBox, 7);
    dlg->maxPCSpinBox->setValue(2);
    // High enough to let all 40 variables through, as the row count of the table shows below, so
    // that only the maximum limits the selection later.
    dlg->thresholdSpinBox->setValue(100);
    QTest::mouseClick(dlg->computeBtn, Qt::LeftButton);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));

    NodeCommandVarSelMWPLS* c = dlg->mwplsCommand();
    QVERIFY(c->hasResult());
    QCOMPARE(c->getWndSize(), 7);
    QCOMPARE(c->getMaxPC(), 2);
    QCOMPARE(c->getAlgorithm(), 1);
    QVERIFY(dlg->resultPlot->isVisible());
    QCOMPARE(dlg->resultTable->rowCount(), 40);
    QVERIFY(dlg->okBtn->isEnabled());
    QVERIFY(!dlg->isOtherParaChanged());

    // A smaller maximum keeps the windows of lowest RMSE, at once.
    dlg->maxVarNumSpinBox->setValue(3);
    QCOMPARE(c->getSelectedIndex().n_elem, arma::uword(3));
    // The selection goes by the last column of the result matrix, so the expected order is worked
    // out from that column.
    const arma::vec judged = c->getResultMatrix().col(c->getResultMatrix().n_cols - 1);
    // Sorts upwards, so the first three entries are the lowest RMSE values. The loop compares
    // position by position: the command must keep them in that order, not merely pick the same
    // three.
    const arma::uvec order = arma::sort_index(judged);
    for (arma::uword k = 0; k < 3; ++k)
        QCOMPARE(c->getSelectedIndex()(k), unsigned(order(k)));
    // The lower maximum was served from the stored result; the window changed next belongs to the
    // settings that need a new run.
    QVERIFY(!dlg->isOtherParaChanged());
    typeWindow(dlg->mwplsPanel()->wndSizeSpinBox, 9);
    QVERIFY(dlg->isOtherParaChanged());
    grab(dlg.get(), "mwpls_dialog");
}

// A pane rebuilt on a step that ran shows the result at once and keeps the
// command's window, latent variables and maximum count.
void TestVarSelMwpls::paneShowsTheStoredResult()
{
    std::unique_ptr<NodeMatrix> data(windowData(30, 40));
    NodeBatchTreatment holder(QStringLiteral("step"));
    auto* command = new NodeCommandVarSelMWPLS(&holder);
    // Threshold 100 and at most 5 variables; the next call sets 3 latent variables and a window of
    // 9. None of these should be replaced by defaults when the pane is built.
    QVERIFY(command->setParm0(100, 5, {}, {}));
    QVERIFY(command->setParm(3, 9, 1, KVB::CDataPretreat::CenterMethod(0), KVB::CDataPretreat::ScaleMethod(-1)));
    // The command runs on a clone, so the pane below still gets the full data whatever the run
    // does to its matrix.
    std::unique_ptr<NodeMatrix> copy(qobject_cast<NodeMatrix*>(data->Clone()));
    const KVB_OrvaneDLL_Control_Data control;
    // 0 means success.
    QCOMPARE(command->Apply2Matrix(copy.get(), {QStringLiteral("y")}, true, control), 0);

    // Built only after the run: the constructor has to notice the result in the command and show
    // it without a click on compute.
    VarSelectWidget_MWPLS pane(&holder, data.get());
    pane.resize(900, 700);
    pane.show();
    QVERIFY(pane.resultShown);
    QVERIFY(pane.resultPlot->isVisible());
    QCOMPARE(pane.resultTable->rowCount(), 5);
    // 9 is not the 7 that a new panel starts with, so it can only come from the command.
    QCOMPARE(pane.mwplsPanel()->wndSizeSpinBox->value(), 9);
    QCOMPARE(pane.maxPCSpinBox->value(), 3);
    QCOMPARE(pane.maxVarNumSpinBox->value(), 5);
    grab(&pane, "mwpls_pane_stored");

    // The threshold re-selects at once; the write-back keeps the values.
    pane.maxVarNumSpinBox->setValue(2);
    QCOMPARE(command->getSelectedIndex().n_elem, arma::uword(2));
    QCOMPARE(pane.resultTable->rowCount(), 2);
    // Showing the result and selecting again must not have disturbed the boxes, or the write-back
    // would overwrite the settings the result belongs to.
    pane.writeParameterToCommand();
    QCOMPARE(command->getWndSize(), 9);
    QCOMPARE(command->getMaxPC(), 3);
}

// The dialog under its key, a pane for each of the four commands with the
// title of its value axis.
void TestVarSelMwpls::registeredForTheTreeAndTheWorkflow()
{
    registerVarSelMwplsMethods();
    const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(QStringLiteral("MWPLS"));
    QVERIFY(entry);
    QVERIFY(entry->group.isEmpty());
    QCOMPARE(entry->text, QStringLiteral("Moving Window PLS"));
    NodeProject root;
    ProjectTreeModel model(&root);
    std::unique_ptr<VarSelectBaseDialog> dlg(entry->create(&model, &root, nullptr));
    QVERIFY(qobject_cast<VarSelectDlg_MWPLS*>(dlg.get()));

    // Each command type with the pane class it must get; the discriminant variants title the axis
    // "Error", the others "RMSE".
    const struct
    {
        int type;
        const char* pane;
        const char* axis;
    } cases[] = {{NodeType::CommandVarSelMWPLS, "VarSelectWidget_MWPLS", "RMSE"},
                 {NodeType::CommandVarSelMWPLS2, "VarSelectWidget_MWPLS2", "RMSE"},
                 {NodeType::CommandVarSelMWPLSDA, "VarSelectWidget_MWPLSDA", "Error"},
                 {NodeType::CommandVarSelMWPLS2DA, "VarSelectWidget_MWPLS2DA", "Error"}};
    std::unique_ptr<NodeMatrix> data(windowData(30, 40));
    for (const auto& c : cases) {
        // A new step for each type, so that the count at the end sees the command of this pass
        // alone.
        NodeBatchTreatment holder(QStringLiteral("step"));
        NodeBase* command = NodeFactrory::CreateNode(c.type);
        // The factory gets no parent, so the command has to be put into the step by hand before
        // the pane is created on it.
        holder.PushBackChildNode(command);
        std::unique_ptr<VarSelectBaseWidget> pane(
            VarSelectPaneRegistry::instance().create(command, &holder, data.get()));
        // The null test comes first, so a type without a registered pane fails with its name
        // instead of crashing.
        QVERIFY2(pane && pane->metaObject()->className() == QByteArray(c.pane), c.pane);
        QCOMPARE(pane->command, static_cast<NodeCommandVarSel*>(command));
        QCOMPARE(pane->resultPlot->axisTitle(QwtPlot::yLeft).text(), QLatin1String(c.axis));
        // Building the pane on a step that already has a command must not add a second one.
        QCOMPARE(holder.GetChildren().size(), 1);
    }
}

// A window of 7 on data of 6 variables: a warning before anything runs.
void TestVarSelMwpls::windowWiderThanTheDataIsRefused()
{
    BoxQueue boxes;
    std::unique_ptr<NodeMatrix> data(windowData(20, 6));
    NodeBatchTreatment holder(QStringLiteral("step"));
    auto* command = new NodeCommandVarSelMWPLS(&holder);
    VarSelectWidget_MWPLS pane(&holder, data.get());
    pane.show();
    // The box cannot go below 7, so on 6 variables no valid window can be set. The refusal has to
    // come from the compute slot.
    QCOMPARE(pane.mwplsPanel()->wndSizeSpinBox->value(), 7);
    pane.on_computeBtn_clicked();
    // Exactly one box: the refusal must not be followed by a second message from a run that went
    // on.
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(QStringLiteral("wider than the 6 variables")), qPrintable(boxes.texts.first()));
    QVERIFY(!command->hasResult());
}

QTEST_MAIN(TestVarSelMwpls)
#include "test_varsel_mwpls.moc"
