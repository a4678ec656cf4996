// The earlier main window's launchers of the method, batch, validation,
// prediction, report and custom-plot dialogs.
#include "legacy/MainWindow.h"

#include <QAction>
#include <QIcon>

#include "app/ActionLook.h"
#include "app/MethodActionLists.h"
#include "batch/batchDlg.h"
#include "batch/modifyBatchNodeDlg.h"
#include "batch/pProcess.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "plot2d/dialogs/CustomPlotLauncher.h"
#include "plot2d/dialogs/CustomerPlotWidget.h"
#include "predict/classifiationValidationDlg.h"
#include "predict/classificationPredictionDlg.h"
#include "predict/exploringlyPredictionDlg.h"
#include "predict/regressionValidationDlg.h"
#include "predict/regressionredicationDlg.h"
#include "pretreat/Aliment_COWDialg.h"
#include "pretreat/BaseLineRemove_airPLSDialog.h"
#include "pretreat/CenterScaleDialog.h"
#include "pretreat/DeTrendingDialog.h"
#include "pretreat/DeriDiffDlg.h"
#include "pretreat/DeriSGDlg.h"
#include "pretreat/GapDlg.h"
#include "pretreat/GapSegDlg.h"
#include "pretreat/GaussiaFilterDlg.h"
#include "pretreat/InterpolateDialog.h"
#include "pretreat/MSCDialog.h"
#include "pretreat/MedianFilterDlg.h"
#include "pretreat/MoveAverageDlg.h"
#include "pretreat/NoiseDialog.h"
#include "pretreat/NormalizeDlg.h"
#include "pretreat/OSCDialog.h"
#include "pretreat/PretreatDialog_Calculate.h"
#include "pretreat/QuantileNormDialog.h"
#include "pretreat/ReduceAverageDialog.h"
#include "pretreat/SGDlg.h"
#include "pretreat/SNVDlg.h"
#include "pretreat/SamplePartition_KS_Dialog.h"
#include "pretreat/SamplePartition_Manual_Dialog.h"
#include "pretreat/SamplePartition_PCAScores_Dialog.h"
#include "pretreat/SamplePartition_SPXY_Dialog.h"
#include "pretreat/SamplePartition_YUniform_Dialog.h"
#include "pretreat/SamplePartition_rand_Dialog.h"
#include "pretreat/SmoothPLSDlg.h"
#include "pretreat/TransposeDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "report/dataReport.h"

using namespace KVB::Interfaces;

// ---------------------------------------------------------------- method dialogs

void MainWindow::pop_SamplePartition_KS_Dialog()
{
    // The window passes itself as the launcher's host; its launcher overrides in the header supply
    // the project, the tree and the message and new-node handlers. The true lets the dialog open
    // with the tree's current node chosen, where the smoothing dialog below passes false.
    MethodActionLists::runMethodDialog<SamplePartition_KS_Dialog>(*this, true);
}
void MainWindow::pop_SamplePartition_SPXY_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_SPXY_Dialog>(*this, true);
}
void MainWindow::pop_SamplePartition_PCAScores_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_PCAScores_Dialog>(*this, true);
}
void MainWindow::pop_SamplePartition_Random_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_rand_Dialog>(*this, true);
}
void MainWindow::pop_SamplePartition_Y_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_YUniform_Dialog>(*this, true);
}
void MainWindow::pop_SamplePartition_Manual_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_Manual_Dialog>(*this, true);
}
// Adding a method dialog takes its include, a slot like these and the declaration in the header;
// the shared launcher does the rest.
void MainWindow::pop_MoveAverageDialog() { MethodActionLists::runMethodDialog<MoveAverageDlg>(*this, true); }
void MainWindow::pop_GaussiaFilterDialog() { MethodActionLists::runMethodDialog<GaussiaFilterDlg>(*this, true); }
void MainWindow::pop_MedianFilterDialog() { MethodActionLists::runMethodDialog<MedianFilterDlg>(*this, true); }
// The Savitzky-Golay smoothing dialog always opens with an empty list.
void MainWindow::pop_SGDialog() { MethodActionLists::runMethodDialog<SGDlg>(*this, false); }
// Opens the smoothing dialog from the pretreatment group, not a modeling dialog.
void MainWindow::pop_PLSDialog() { MethodActionLists::runMethodDialog<SmoothPLSDlg>(*this, true); }
void MainWindow::pop_Normalize_PeakNormDialog() { MethodActionLists::runMethodDialog<NormalizeDlg>(*this, true); }
void MainWindow::pop_Derivative_GapDialog() { MethodActionLists::runMethodDialog<GapDlg>(*this, true); }
void MainWindow::pop_Derivative_GapSegDialog() { MethodActionLists::runMethodDialog<GapSegDlg>(*this, true); }
// In contrast to pop_SGDialog this one passes true, so the tree's current node can be offered.
void MainWindow::pop_Derivative_SGDialog() { MethodActionLists::runMethodDialog<DeriSGDlg>(*this, true); }
void MainWindow::pop_Derivative_DiffDialog() { MethodActionLists::runMethodDialog<DeriDiffDlg>(*this, true); }
void MainWindow::pop_SNVDialog() { MethodActionLists::runMethodDialog<SNVDlg>(*this, true); }
void MainWindow::pop_TransposeDialog() { MethodActionLists::runMethodDialog<TransposeDlg>(*this, true); }
void MainWindow::pop_BaseLineRemove_airPLSDialog()
{
    MethodActionLists::runMethodDialog<BaseLineRemove_airPLSDialog>(*this, true);
}
void MainWindow::pop_DeTrendingDialog() { MethodActionLists::runMethodDialog<DeTrendingDialog>(*this, true); }
void MainWindow::pop_MSCDialog() { MethodActionLists::runMethodDialog<MSCDialog>(*this, true); }
void MainWindow::pop_OSCDialog() { MethodActionLists::runMethodDialog<OSCDialog>(*this, true); }
void MainWindow::pop_ReduceAverageDialog() { MethodActionLists::runMethodDialog<ReduceAverageDialog>(*this, true); }
void MainWindow::pop_NoiseDialog() { MethodActionLists::runMethodDialog<NoiseDialog>(*this, true); }
void MainWindow::pop_InterpolateDialog() { MethodActionLists::runMethodDialog<InterpolateDialog>(*this, true); }
void MainWindow::pop_CenterScaleDialog() { MethodActionLists::runMethodDialog<CenterScaleDialog>(*this, true); }
void MainWindow::pop_QuantileNormDialog() { MethodActionLists::runMethodDialog<QuantileNormDialog>(*this, true); }
void MainWindow::pop_Aliment_COWDialg() { MethodActionLists::runMethodDialog<Aliment_COWDialg>(*this, true); }
void MainWindow::pop_CalculateDialog() { MethodActionLists::runMethodDialog<PretreatDialog_Calculate>(*this, true); }

// ---------------------------------------------------------------- batches

void MainWindow::slot_applyBatchNodeDlg()
{
    // Null stands for no batch chosen beforehand. Because this is a plain call on the same object,
    // sender() in slot_applyBatch still gives the object that triggered this slot.
    slot_applyBatch(nullptr);
}

void MainWindow::slot_applyBatch(NodeBatchTreatment* currentBatchNode)
{
    auto* dlg = new batchDlg(m_treeModel, m_project);
    ActionLook::apply(sender(), dlg, false);
    // Must happen before exec(), which blocks until the dialog is closed.
    if (currentBatchNode)
        dlg->setCurrentBatchNode(currentBatchNode);
    // Connected before exec(), so a node reported while the dialog is still open reaches the tree
    // at once.
    connect(dlg, &batchDlg::signal_selectedNewNode, this, &MainWindow::updata_newProject);
    dlg->exec();
    // Deleted by hand after the modal run, so this dialog must not be given delete-on-close as
    // well; it would then be destroyed twice.
    delete dlg;
}

void MainWindow::slot_newBatchNodeDlg()
{
    // This dialog gets the project but not the tree model, so the tree hears of its changes
    // through updata_newProject.
    auto* dlg = new pProcess(m_project, nullptr);
    ActionLook::apply(sender(), dlg, false);
    connect(dlg, &pProcess::singal_updataProject, this, &MainWindow::updata_newProject);
    dlg->exec();
    delete dlg;
}

void MainWindow::slot_modifyBatchNodeDlg()
{
    slot_modifyBatch(nullptr);
}

// With a node given, the dialog opens on that batch; with null, as from slot_modifyBatchNodeDlg,
// no batch is set and the dialog keeps its own starting state.
void MainWindow::slot_modifyBatch(NodeBatchTreatment* currentBatchNode)
{
    auto* dlg = new modifyBatchNodeDlg(m_project, nullptr);
    ActionLook::apply(sender(), dlg, false);
    if (currentBatchNode)
        dlg->setCurrentBatchNode(currentBatchNode);
    connect(dlg, &modifyBatchNodeDlg::singal_updataProject, this, &MainWindow::updata_newProject);
    dlg->exec();
    delete dlg;
}

// ---------------------------------------------------------------- validation and prediction

template <class Dialog>
void MainWindow::runPredictDialog()
{
    // Dialog must be constructible from tree model, project and parent, and must derive from
    // predictBaseDlg, whose signal is connected below. The body is in this file only, so the slots
    // that instantiate it belong here too.
    auto* dialog = new Dialog(m_treeModel, m_project, this);
    ActionLook::apply(sender(), dialog, true);
    connect(dialog, &predictBaseDlg::singal_updataProject, this, &MainWindow::updata_newProject);
    dialog->exec();
    // The window is the dialog's parent and would otherwise keep each closed dialog until it is
    // itself destroyed.
    delete dialog;
}

// These slots differ only in the dialog type; each run builds a new dialog, so no input is carried
// over in it from the previous run.
void MainWindow::slot_classifiationValidationDlg() { runPredictDialog<classifiationValidationDlg>(); }
void MainWindow::slot_classificationPredictionDlg() { runPredictDialog<classificationPredictionDlg>(); }
void MainWindow::slot_regressionValidationDlg() { runPredictDialog<regressionValidationDlg>(); }
void MainWindow::slot_regressionPredictionDlg() { runPredictDialog<regressionredicationDlg>(); }
void MainWindow::slot_exploringlyPredictionDlg() { runPredictDialog<exploringlyPredictionDlg>(); }

// ---------------------------------------------------------------- report

void MainWindow::dataReportDlg()
{
    // No result tabs here, so the report suggests no result-window items.
    // The dialog deletes itself when it closes.
    auto* dialog = new dataReport(m_treeModel, nullptr, nullptr);
    // The trigger may also be the user guide, which links both its new-report and its
    // modify-report signal to this slot.
    ActionLook::apply(sender(), dialog, true);
    // After this call the pointer must not be used, and no delete may follow as it does for the
    // batch dialogs.
    dialog->exec();
}

// ---------------------------------------------------------------- custom plot

void MainWindow::slot_createCustomerPlotWidget()
{
    // Both plot nodes are created up front, outside the project, because the kind of plot is known
    // only when the dialog is answered. The three members carry the nodes and the dialog to
    // slot_deleteCustomerPlotWidget, which settles what becomes of them.
    m_customPlotExternal = new SuperNodeMatrixSubSetPlotExternal(QString(), nullptr);
    m_customPlotInternal = new SuperNodeMatrixSubSetPlotInternal(QString(), nullptr);
    m_customPlotDialog = new CustomerPlotWidget(m_treeModel, m_customPlotExternal, m_customPlotInternal);
    ActionLook::apply(sender(), m_customPlotDialog, false);
    // The signal is delivered directly, so an answer is handled by the slot while exec() below is
    // still running.
    connect(m_customPlotDialog, &CustomerPlotWidget::signal_deleteCustomerPlotWidget, this,
            &MainWindow::slot_deleteCustomerPlotWidget);
    m_customPlotDialog->exec();
    // Tells the two ways out apart. An answer has already run the slot, which set the member to
    // null, so nothing is left to do. If the user just closed the dialog, the member is still set
    // and the cleanup happens here.
    if (m_customPlotDialog) {
        // Closed without an answer: nothing is filed.
        delete m_customPlotDialog;
        // Cleared before the call so that the slot does not touch the deleted dialog: it then
        // takes internal as false and skips its closing block. The dialog also goes before the
        // nodes it was given pointers to.
        m_customPlotDialog = nullptr;
        slot_deleteCustomerPlotWidget(false);
    }
}

void MainWindow::slot_deleteCustomerPlotWidget(bool isOkClicked)
{
    // Asked first, while the dialog is certain to exist; it tells which of the two nodes was the
    // chosen kind.
    const bool internal = m_customPlotDialog && m_customPlotDialog->isInternalPlot();
    // Gives back the node now filed in the project, or null when nothing was kept, as after a
    // Cancel.
    NodeBase* kept = CustomPlotLauncher::keep(m_project, isOkClicked, internal, m_customPlotExternal,
                                              m_customPlotInternal);
    // From here on a node is either the project's or dropped, so the window must not hold on to
    // the pointers.
    m_customPlotExternal = nullptr;
    m_customPlotInternal = nullptr;
    if (kept)
        updata_newProject(kept->GetGUID());
    // Skipped when slot_createCustomerPlotWidget calls with the dialog already deleted. For an OK
    // the path is: done(Accepted) ends the modal run, the member becomes null, exec() returns, and
    // the check after it finds nothing to delete.
    if (m_customPlotDialog) {
        // This runs inside the dialog's own signal: it ends its modal run and
        // goes once control is back in the event loop.
        m_customPlotDialog->done(isOkClicked ? QDialog::Accepted : QDialog::Rejected);
        m_customPlotDialog->deleteLater();
        // Without this the caller would take the dialog for unanswered, delete it and run this
        // slot a second time.
        m_customPlotDialog = nullptr;
    }
}
