// The main window's launchers of the pretreatment and sample-partition
// dialogs, and the action lists the project tree's context menu offers.
#include "app/MainWindowNew.h"
#include "app/MethodActionLists.h"
#include "app/ModelApplyLaunchers.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <memory>

#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "pretreat/Aliment_COWDialg.h"
#include "pretreat/BaseLineRemove_Offset.h"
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
#include "predict/ModelTransfer_CCA_Dialog.h"
#include "predict/ModelTransfer_PDS_Dialog.h"
#include "predict/ModelTransfer_SB_Dialog.h"
#include "predict/ModelUpdate_TR_Dialog.h"
#include "predict/classifiationValidationDlg.h"
#include "predict/classificationPredictionDlg.h"
#include "predict/exploringlyPredictionDlg.h"
#include "predict/regressionValidationDlg.h"
#include "predict/regressionredicationDlg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NodeCommandModelTransfer.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "nodes/core/NodeTypes.h"
#include "sampledb/database.h"
#include "sampledb/loadDataFromTab.h"

#include <QTimer>

void MainWindowNew::createMethodLaunchers()
{
    m_methodActions = std::make_unique<MethodActionLists>(*this);

    ProjectTreeView* view = m_projectPane->treeView();
    view->setMainWindowLink(this);
    // A right click in the tree counts as a click on the project pane, so the
    // dialog opened from the menu starts with that node chosen.
    connect(view, &ProjectTreeView::signal_leftMouseClicked, this, &DeveloperTestWindow::slot_projectPanClicked);
}

QList<QAction*> MainWindowNew::samplePartitionActions() const { return m_methodActions->samplePartitionActions(); }
QList<QAction*> MainWindowNew::pretreatActions() const { return m_methodActions->pretreatActions(); }
QList<QAction*> MainWindowNew::varSelActions() const { return m_methodActions->varSelActions(); }
QList<QAction*> MainWindowNew::modelingActions() const { return m_methodActions->modelingActions(); }
QList<QAction*> MainWindowNew::modelActions(const KVB::Interfaces::NodeBase* model) const
{
    return m_methodActions->modelApply().modelMenuActions(model);
}

void MainWindowNew::pop_Aliment_COWDialg() { MethodActionLists::runMethodDialog<Aliment_COWDialg>(*this, true); }
void MainWindowNew::pop_BaseLineRemove_airPLSDialog()
{
    MethodActionLists::runMethodDialog<BaseLineRemove_airPLSDialog>(*this, true);
}
void MainWindowNew::pop_CalculateDialog() { MethodActionLists::runMethodDialog<PretreatDialog_Calculate>(*this, true); }
void MainWindowNew::pop_CenterScaleDialog() { MethodActionLists::runMethodDialog<CenterScaleDialog>(*this, true); }
void MainWindowNew::pop_DeTrendingDialog() { MethodActionLists::runMethodDialog<DeTrendingDialog>(*this, true); }
void MainWindowNew::pop_Derivative_DiffDialog() { MethodActionLists::runMethodDialog<DeriDiffDlg>(*this, true); }
void MainWindowNew::pop_Derivative_GapDialog() { MethodActionLists::runMethodDialog<GapDlg>(*this, true); }
void MainWindowNew::pop_Derivative_GapSegDialog() { MethodActionLists::runMethodDialog<GapSegDlg>(*this, true); }
void MainWindowNew::pop_Derivative_SGDialog() { MethodActionLists::runMethodDialog<DeriSGDlg>(*this, true); }
void MainWindowNew::pop_GaussiaFilterDialog() { MethodActionLists::runMethodDialog<GaussiaFilterDlg>(*this, true); }
void MainWindowNew::pop_InterpolateDialog() { MethodActionLists::runMethodDialog<InterpolateDialog>(*this, true); }
void MainWindowNew::pop_MSCDialog() { MethodActionLists::runMethodDialog<MSCDialog>(*this, true); }
void MainWindowNew::pop_MedianFilterDialog() { MethodActionLists::runMethodDialog<MedianFilterDlg>(*this, true); }
void MainWindowNew::pop_MoveAverageDialog() { MethodActionLists::runMethodDialog<MoveAverageDlg>(*this, true); }
void MainWindowNew::pop_NoiseDialog() { MethodActionLists::runMethodDialog<NoiseDialog>(*this, true); }
void MainWindowNew::pop_Normalize_PeakNormDialog() { MethodActionLists::runMethodDialog<NormalizeDlg>(*this, true); }
void MainWindowNew::pop_OSCDialog() { MethodActionLists::runMethodDialog<OSCDialog>(*this, true); }
void MainWindowNew::pop_PLSDialog() { MethodActionLists::runMethodDialog<SmoothPLSDlg>(*this, true); }
void MainWindowNew::pop_QuantileNormDialog() { MethodActionLists::runMethodDialog<QuantileNormDialog>(*this, true); }
void MainWindowNew::pop_ReduceAverageDialog() { MethodActionLists::runMethodDialog<ReduceAverageDialog>(*this, true); }
// The Savitzky-Golay smoothing dialog always opens with an empty list.
void MainWindowNew::pop_SGDialog() { MethodActionLists::runMethodDialog<SGDlg>(*this, false); }
void MainWindowNew::pop_SNVDialog() { MethodActionLists::runMethodDialog<SNVDlg>(*this, true); }
void MainWindowNew::pop_TransposeDialog() { MethodActionLists::runMethodDialog<TransposeDlg>(*this, true); }
void MainWindowNew::pop_BaseLineRemove_OffsetDialog()
{
    MethodActionLists::runMethodDialog<BaseLineRemove_Offset>(*this, true);
}
void MainWindowNew::pop_SamplePartition_KS_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_KS_Dialog>(*this, true);
}
void MainWindowNew::pop_SamplePartition_SPXY_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_SPXY_Dialog>(*this, true);
}
void MainWindowNew::pop_SamplePartition_PCAScores_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_PCAScores_Dialog>(*this, true);
}
void MainWindowNew::pop_SamplePartition_Random_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_rand_Dialog>(*this, true);
}
void MainWindowNew::pop_SamplePartition_Y_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_YUniform_Dialog>(*this, true);
}
void MainWindowNew::pop_SamplePartition_Manual_Dialog()
{
    MethodActionLists::runMethodDialog<SamplePartition_Manual_Dialog>(*this, true);
}

// ------------------------------------- validation, prediction, model transfer

template <class Dialog>
void MainWindowNew::runPredictDialog()
{
    auto* dialog = new Dialog(m_treeModel, m_project, this);
    setWindowIconFromAction(sender(), dialog, true);
    connect(dialog, &predictBaseDlg::singal_updataProject, this, &MainWindowNew::updata_newProject);
    dialog->exec();
    delete dialog;
}

void MainWindowNew::slot_classifiationValidationDlg() { runPredictDialog<classifiationValidationDlg>(); }
void MainWindowNew::slot_regressionValidationDlg() { runPredictDialog<regressionValidationDlg>(); }
void MainWindowNew::slot_classificationPredictionDlg() { runPredictDialog<classificationPredictionDlg>(); }
void MainWindowNew::slot_regressionPredictionDlg() { runPredictDialog<regressionredicationDlg>(); }
void MainWindowNew::slot_exploringlyPredictionDlg() { runPredictDialog<exploringlyPredictionDlg>(); }

// ---------------------------------------------------------------- sample database

void MainWindowNew::openDataBase()
{
    createDataBasePage();
}

void MainWindowNew::createDataBasePage()
{
    if (!m_centralTabs)
        return;
    if (!m_dataBase) {
        auto* matrix = m_project ? qobject_cast<KVB::Interfaces::NodeMatrix*>(
                                     m_project->GetSubNode(KVB::Interfaces::NodeType::Matrix, false)) : nullptr;
        m_dataBase = new database(m_project, matrix, nullptr);
        m_centralTabs->addTab(m_dataBase, m_dataBase->windowTitle());
        connect(m_dataBase, &QObject::destroyed, this, &MainWindowNew::deleteDataBase);
        connect(m_dataBase, &database::updata_project, this, &MainWindowNew::updata_newProject);
        updateCentralTabBar();
    }
    m_dataBase->refresh();
    m_centralTabs->setCurrentWidget(m_dataBase);
    m_dataBase->setFocus();
}

void MainWindowNew::deleteDataBase()
{
    // The tab went with the window.
    QTimer::singleShot(0, this, &MainWindowNew::updateCentralTabBar);
}

void MainWindowNew::slot_loadDataToBase(const arma::mat& data, const QStringList& rowGUIDs,
                                        const QString& tableDefinition, const QString& tableName, bool hasX)
{
    auto* dialog = new loadDataFromTab(data, rowGUIDs, tableDefinition, tableName, hasX, nullptr);
    dialog->exec();
    // An open database window shows the new records.
    if (m_dataBase)
        m_dataBase->refresh();
}
