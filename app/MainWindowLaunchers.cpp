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

#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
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

// Runs at the end of createProjectPane(), once the pane and its tree view exist. The lists made
// here must be ready before the constructor passes m_methodActions to the ribbon's createPages(),
// and before one of the getters below is called.
void MainWindowNew::createMethodLaunchers()
{
    m_methodActions = std::make_unique<MethodActionLists>(*this);

    ProjectTreeView* view = m_projectPane->treeView();
    // The tree view gets this window itself, so m_methodActions is filled first: a request for a
    // method list that comes back through the link then finds the lists in place.
    view->setMainWindowLink(this);
    // A right click in the tree counts as a click on the project pane, so the
    // dialog opened from the menu starts with that node chosen.
    connect(view, &ProjectTreeView::signal_leftMouseClicked, this, &DeveloperTestWindow::slot_projectPanClicked);
}

// These getters go straight through m_methodActions without a null test, so they may be called
// only after createMethodLaunchers(). A QList comes back by value, but its QAction pointers are
// shared with the lists; a caller must not delete them.
QList<QAction*> MainWindowNew::samplePartitionActions() const { return m_methodActions->samplePartitionActions(); }
QList<QAction*> MainWindowNew::pretreatActions() const { return m_methodActions->pretreatActions(); }
QList<QAction*> MainWindowNew::varSelActions() const { return m_methodActions->varSelActions(); }
QList<QAction*> MainWindowNew::modelingActions() const { return m_methodActions->modelingActions(); }
QList<QAction*> MainWindowNew::modelActions(const KVB::Interfaces::NodeBase* model) const
{
    // Unlike the four fixed lists above, this one depends on the node: the model is handed on so
    // that the menu can be put together for it.
    return m_methodActions->modelApply().modelMenuActions(model);
}

namespace Types = KVB::Interfaces::NodeType;

// Each runs the method's registered launcher (pretreat/PretreatMethods.cpp).
void MainWindowNew::pop_Aliment_COWDialg() { MethodActionLists::launch(*this, Types::CommandPretreatAlimentCOW); }
void MainWindowNew::pop_BaseLineRemove_airPLSDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatBaseLineRemoveAirPLS);
}
void MainWindowNew::pop_CalculateDialog() { MethodActionLists::launch(*this, Types::CommandPretreatCalculate); }
void MainWindowNew::pop_CenterScaleDialog() { MethodActionLists::launch(*this, Types::CommandPretreatCenterScale); }
void MainWindowNew::pop_DeTrendingDialog() { MethodActionLists::launch(*this, Types::CommandPretreatDeTrending); }
void MainWindowNew::pop_Derivative_DiffDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatDerivativeDiff);
}
void MainWindowNew::pop_Derivative_GapDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatDerivativeGap);
}
void MainWindowNew::pop_Derivative_GapSegDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatDerivativeGapSeg);
}
void MainWindowNew::pop_Derivative_SGDialog() { MethodActionLists::launch(*this, Types::CommandPretreatDerivativeSG); }
void MainWindowNew::pop_GaussiaFilterDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatSmoothingGaussiaFilter);
}
void MainWindowNew::pop_InterpolateDialog() { MethodActionLists::launch(*this, Types::CommandPretreatInterpolate); }
void MainWindowNew::pop_MSCDialog() { MethodActionLists::launch(*this, Types::CommandPretreatMSC); }
void MainWindowNew::pop_MedianFilterDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatSmoothingMedianFilter);
}
void MainWindowNew::pop_MoveAverageDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatSmoothingMoveAverage);
}
void MainWindowNew::pop_NoiseDialog() { MethodActionLists::launch(*this, Types::CommandPretreatNoise); }
// The slot's name speaks of peak normalisation, but the key is the general
// CommandPretreatNormalize; search for that key to find the launcher behind it.
void MainWindowNew::pop_Normalize_PeakNormDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatNormalize);
}
void MainWindowNew::pop_OSCDialog() { MethodActionLists::launch(*this, Types::CommandPretreatOSC); }
// This is the smoothing method among the pretreatments, as its key says, and not the PLS modelling
// that newProject_PLS() starts a project for.
void MainWindowNew::pop_PLSDialog() { MethodActionLists::launch(*this, Types::CommandPretreatSmoothingPLS); }
void MainWindowNew::pop_QuantileNormDialog() { MethodActionLists::launch(*this, Types::CommandPretreatQuantileNorm); }
void MainWindowNew::pop_ReduceAverageDialog() { MethodActionLists::launch(*this, Types::CommandPretreatReduceAverage); }
void MainWindowNew::pop_SGDialog() { MethodActionLists::launch(*this, Types::CommandPretreatSmoothingSG); }
void MainWindowNew::pop_SNVDialog() { MethodActionLists::launch(*this, Types::CommandPretreatSNV); }
void MainWindowNew::pop_TransposeDialog() { MethodActionLists::launch(*this, Types::CommandPretreatTranspose); }
void MainWindowNew::pop_BaseLineRemove_OffsetDialog()
{
    MethodActionLists::launch(*this, Types::CommandPretreatBaseLineRemoveOffset);
}
// The sample partitions pass their key as a literal string, where the pretreatments use a NodeType
// constant. The compiler can't notice a misspelling here, so a renamed key has to be changed in
// both places by hand.
void MainWindowNew::pop_SamplePartition_KS_Dialog()
{
    MethodActionLists::launch(*this, QStringLiteral("SamplePartition_KS_Dialog"));
}
void MainWindowNew::pop_SamplePartition_SPXY_Dialog()
{
    MethodActionLists::launch(*this, QStringLiteral("SamplePartition_SPXY_Dialog"));
}
void MainWindowNew::pop_SamplePartition_PCAScores_Dialog()
{
    MethodActionLists::launch(*this, QStringLiteral("SamplePartition_PCAScores_Dialog"));
}
void MainWindowNew::pop_SamplePartition_Random_Dialog()
{
    // The key is written with a short, lower-case "rand", although the slot's name says Random.
    MethodActionLists::launch(*this, QStringLiteral("SamplePartition_rand_Dialog"));
}
void MainWindowNew::pop_SamplePartition_Y_Dialog()
{
    // The key says YUniform where the slot's name has just Y; the slot's name can't be used to
    // derive the key.
    MethodActionLists::launch(*this, QStringLiteral("SamplePartition_YUniform_Dialog"));
}
void MainWindowNew::pop_SamplePartition_Manual_Dialog()
{
    MethodActionLists::launch(*this, QStringLiteral("SamplePartition_Manual_Dialog"));
}

// ------------------------------------- validation, prediction, model transfer

template <class Dialog>
void MainWindowNew::runPredictDialog()
{
    // The template can stay in this source file because the five slots below are its users. A
    // Dialog type needs a constructor taking the tree model, the project and a parent, and must
    // derive from predictBaseDlg, or the connect below won't compile.
    auto* dialog = new Dialog(m_treeModel, m_project, this);
    // sender() still names the triggering action here, because the slot calls this function
    // directly. Reading it before exec() matters: other signals are delivered while the dialog's
    // event loop runs.
    setWindowIconFromAction(sender(), dialog, true);
    // Connected before exec(), so a result the dialog adds to the project shows in the tree while
    // the dialog is still open.
    connect(dialog, &predictBaseDlg::singal_updataProject, this, &MainWindowNew::updata_newProject);
    dialog->exec();
    // The window is the dialog's parent and would keep it until the program ends; deleting it here
    // frees it after each run.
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

// Shows the database window, building it on the first call and reusing it afterwards. Besides
// openDataBase(), the table windows' updateBaseDataSignal leads here, so a call with the window
// already open is normal and must not add a second tab.
void MainWindowNew::createDataBasePage()
{
    // Without a central area there is no tab widget to hold the window, so the request is dropped.
    if (!m_centralTabs)
        return;
    if (!m_dataBase) {
        // The cast gives null when the project is missing, has no matrix node, or returns a node
        // of another type; the database window is then built with a null matrix.
        auto* matrix = m_project ? qobject_cast<KVB::Interfaces::NodeMatrix*>(
                                     m_project->GetSubNode(KVB::Interfaces::NodeType::Matrix, false)) : nullptr;
        // Built without a parent, since addTab() puts the widget under the tab widget, which owns
        // it from then on.
        m_dataBase = new database(m_project, matrix, nullptr);
        m_centralTabs->addTab(m_dataBase, m_dataBase->windowTitle());
        connect(m_dataBase, &QObject::destroyed, this, &MainWindowNew::deleteDataBase);
        connect(m_dataBase, &database::updata_project, this, &MainWindowNew::updata_newProject);
        updateCentralTabBar();
    }
    // Runs for a reused window too, so records changed since the last visit appear before the tab
    // comes to the front.
    m_dataBase->refresh();
    m_centralTabs->setCurrentWidget(m_dataBase);
    m_dataBase->setFocus();
}

// Answers the database window's destroyed signal. Qt emits it before the child is detached from
// its parent, so the tab may still be counted at this moment; the zero timer puts the update off
// until control is back in the event loop. With this window as the timer's context, the call is
// dropped if the window is gone by then.
void MainWindowNew::deleteDataBase()
{
    // The tab went with the window.
    QTimer::singleShot(0, this, &MainWindowNew::updateCentralTabBar);
}

// The project tree and the table windows both send their rows here. The call blocks in exec()
// until the dialog is closed, which is why the refresh has to follow it; a database window that
// isn't open is not opened by this.
void MainWindowNew::slot_loadDataToBase(const arma::mat& data, const QStringList& rowGUIDs,
                                        const QString& tableDefinition, const QString& tableName, bool hasX)
{
    auto* dialog = new loadDataFromTab(data, rowGUIDs, tableDefinition, tableName, hasX, nullptr);
    dialog->exec();
    // An open database window shows the new records.
    if (m_dataBase)
        m_dataBase->refresh();
}
