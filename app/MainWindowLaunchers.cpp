// The main window's launchers of the pretreatment and sample-partition
// dialogs, and the action lists the project tree's context menu offers.
#include "app/MainWindowNew.h"

#include <QAction>
#include <QHash>
#include <QMenu>

#include <functional>
#include <memory>
#include <type_traits>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include "batch/BatchTreatmentDlg.h"
#include "modeling/ModelDlg_HCA.h"
#include "modeling/ModelDlg_KMeans.h"
#include "modeling/ModelDlg_KNN.h"
#include "modeling/ModelDlg_MLR.h"
#include "modeling/ModelDlg_OPLS.h"
#include "modeling/ModelDlg_OPLSDA.h"
#include "modeling/ModelDlg_PCA.h"
#include "modeling/ModelDlg_PCAMD.h"
#include "modeling/ModelDlg_PCR.h"
#include "modeling/ModelDlg_PLS.h"
#include "modeling/ModelDlg_PLS2.h"
#include "modeling/ModelDlg_PLS2DA.h"
#include "modeling/ModelDlg_PLSDA.h"
#include "modeling/ModelDlg_SVC.h"
#include "modeling/ModelDlg_SVR.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "pretreat/Aliment_COWDialg.h"
#include "pretreat/Aliment_Manual.h"
#include "pretreat/BaseLineRemove_Manual.h"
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
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/frame/VarSelectBaseDialog.h"
#include "project/ProjectTreeView.h"
#include "project/model/ProjectTreeModel.h"
#include "nodes/core/NodeTypes.h"
#include "sampledb/database.h"
#include "sampledb/loadDataFromTab.h"

#include <QTimer>

void MainWindowNew::createMethodLaunchers()
{
    auto make = [this](QList<QAction*>& list, const QString& text, void (MainWindowNew::*slot)()) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, slot);
        list << action;
    };
    make(m_partitionActions, tr("Kennard-Stone"), &MainWindowNew::pop_SamplePartition_KS_Dialog);
    make(m_partitionActions, tr("SPXY Partition"), &MainWindowNew::pop_SamplePartition_SPXY_Dialog);
    make(m_partitionActions, tr("PCA-Score Kennard-Stone"), &MainWindowNew::pop_SamplePartition_PCAScores_Dialog);
    make(m_partitionActions, tr("Random Partition"), &MainWindowNew::pop_SamplePartition_Random_Dialog);
    make(m_partitionActions, tr("Y Uniform Sample Partition"), &MainWindowNew::pop_SamplePartition_Y_Dialog);
    make(m_partitionActions, tr("Manual"), &MainWindowNew::pop_SamplePartition_Manual_Dialog);

    make(m_pretreatActions, tr("Reduce Average"), &MainWindowNew::pop_ReduceAverageDialog);
    make(m_pretreatActions, tr("Interpolation"), &MainWindowNew::pop_InterpolateDialog);
    make(m_pretreatActions, tr("Data Transpose"), &MainWindowNew::pop_TransposeDialog);
    make(m_pretreatActions, tr("Add Noise"), &MainWindowNew::pop_NoiseDialog);
    make(m_pretreatActions, tr("Sample Normalization"), &MainWindowNew::pop_Normalize_PeakNormDialog);
    make(m_pretreatActions, tr("Variable Scaling."), &MainWindowNew::pop_CenterScaleDialog);
    make(m_pretreatActions, tr("SNV Transformation"), &MainWindowNew::pop_SNVDialog);
    make(m_pretreatActions, tr("Quantile"), &MainWindowNew::pop_QuantileNormDialog);
    make(m_pretreatActions, tr("Moving Average for Smoothing."), &MainWindowNew::pop_MoveAverageDialog);
    make(m_pretreatActions, tr("Gaussian Filter for Smoothing."), &MainWindowNew::pop_GaussiaFilterDialog);
    make(m_pretreatActions, tr("Median Filter Method for Smoothing."), &MainWindowNew::pop_MedianFilterDialog);
    make(m_pretreatActions, tr("Savitzky Golay Method for Smoothing"), &MainWindowNew::pop_SGDialog);
    make(m_pretreatActions, tr("Penalized Least Squares"), &MainWindowNew::pop_PLSDialog);
    make(m_pretreatActions, tr("Gap Method for Derivative"), &MainWindowNew::pop_Derivative_GapDialog);
    make(m_pretreatActions, tr("Gap-Seg Method for Derivative"), &MainWindowNew::pop_Derivative_GapSegDialog);
    make(m_pretreatActions, tr("Savitzky-Golay Method for Derivative"), &MainWindowNew::pop_Derivative_SGDialog);
    make(m_pretreatActions, tr("Direct Difference Method for Derivative"), &MainWindowNew::pop_Derivative_DiffDialog);
    make(m_pretreatActions, tr("airPLS Method for Baseline Correction"),
         &MainWindowNew::pop_BaseLineRemove_airPLSDialog);
    make(m_pretreatActions, tr("Linear Offset Method for Baseline Correction"),
         &MainWindowNew::pop_BaseLineRemove_OffsetDialog);
    make(m_pretreatActions, tr("COW (Correlation Optimized Warping) Method for Alignment"),
         &MainWindowNew::pop_Aliment_COWDialg);
    // The hand-correction tools, alone or after the automatic method run in
    // its manual-operation mode. The tool's result joins the project as its
    // last child; the automatic result stays with its dialog and goes with it.
    auto takeManualResult = [this](auto& tool) {
        if (tool.exec() != QDialog::Accepted)
            return;
        KVB::Interfaces::NodeMatrix* result = tool.createResultMatrix();
        if (!result)
            return;
        m_treeModel->beginResetModel();
        m_project->PushBackChildNode(result);
        m_treeModel->endResetModel();
        updata_newProject(result->GetGUID());
    };
    auto manualAlone = [this, takeManualResult](auto* tag) {
        using Tool = std::remove_pointer_t<decltype(tag)>;
        Tool tool(0, m_treeModel, m_project);
        takeManualResult(tool);
    };
    auto manualChain = [this, takeManualResult](auto* automaticTag, auto* toolTag) {
        using Automatic = std::remove_pointer_t<decltype(automaticTag)>;
        using Tool = std::remove_pointer_t<decltype(toolTag)>;
        Automatic automatic(m_treeModel, m_project, nullptr);
        automatic.setManualOperationMode();
        connect(&automatic, &Automatic::reportMsg, this, &MainWindowNew::onReportMsg);
        if (m_projectPaneClicked) {
            automatic.setTreeViewCurrentIndex(m_projectPane->treeView()->currentIndex());
            automatic.addMatrix(true);
        }
        if (automatic.exec() != QDialog::Accepted)
            return;
        KVB::Interfaces::NodeMatrix* input = automatic.getResultMatrix();
        Tool tool(0, m_treeModel, m_project);
        tool.setInputMatrix(input);
        takeManualResult(tool);
    };
    auto manual = [this](const QString& text, std::function<void()> run) {
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, std::move(run));
        m_pretreatActions << action;
    };
    manual(tr("Manual Operation for Alignment"), [manualAlone] { manualAlone(static_cast<Aliment_Manual*>(nullptr)); });
    manual(tr("COW with Manual Operation"), [manualChain] {
        manualChain(static_cast<Aliment_COWDialg*>(nullptr), static_cast<Aliment_Manual*>(nullptr));
    });
    manual(tr("Manual Operation for Baseline Correction"),
           [manualAlone] { manualAlone(static_cast<BaseLineRemove_Manual*>(nullptr)); });
    manual(tr("airPLS with Manual Operation for Baseline Correction"), [manualChain] {
        manualChain(static_cast<BaseLineRemove_airPLSDialog*>(nullptr), static_cast<BaseLineRemove_Manual*>(nullptr));
    });
    make(m_pretreatActions, tr("MSC"), &MainWindowNew::pop_MSCDialog);
    make(m_pretreatActions, tr("OSC"), &MainWindowNew::pop_OSCDialog);
    make(m_pretreatActions, tr("De-trending."), &MainWindowNew::pop_DeTrendingDialog);
    make(m_pretreatActions, tr("Calculation (Sample/Variable)"), &MainWindowNew::pop_CalculateDialog);

    createModelingLaunchers();
    createVarSelLaunchers();

    ProjectTreeView* view = m_projectPane->treeView();
    view->setMainWindowLink(this);
    // A right click in the tree counts as a click on the project pane, so the
    // dialog opened from the menu starts with that node chosen.
    connect(view, &ProjectTreeView::signal_leftMouseClicked, this, &MainWindowNew::slot_projectPanClicked);
}

QList<QAction*> MainWindowNew::samplePartitionActions() const
{
    return m_partitionActions;
}

QList<QAction*> MainWindowNew::pretreatActions() const
{
    return m_pretreatActions;
}

void MainWindowNew::slot_projectPanClicked()
{
    m_projectPaneClicked = true;
}

template <class Dialog>
void MainWindowNew::runPretreatDialog(bool preselect)
{
    Dialog dialog(m_treeModel, m_project, nullptr);
    connect(&dialog, &Dialog::reportMsg, this, &MainWindowNew::onReportMsg);
    if (preselect && m_projectPaneClicked) {
        dialog.setTreeViewCurrentIndex(m_projectPane->treeView()->currentIndex());
        dialog.addMatrix(true);
    }
    if (dialog.exec() == QDialog::Accepted)
        m_projectPane->treeView()->collapse_expand_item();
}

template <class Dialog>
void MainWindowNew::runPartitionDialog()
{
    Dialog dialog(m_treeModel, m_project, nullptr);
    connect(&dialog, &Dialog::reportMsg, this, &MainWindowNew::onReportMsg);
    if (m_projectPaneClicked) {
        dialog.setTreeViewCurrentIndex(m_projectPane->treeView()->currentIndex());
        dialog.addMatrix(true);
    }
    if (dialog.exec() == QDialog::Accepted)
        m_projectPane->treeView()->collapse_expand_item();
}

void MainWindowNew::pop_Aliment_COWDialg() { runPretreatDialog<Aliment_COWDialg>(true); }
void MainWindowNew::pop_BaseLineRemove_airPLSDialog() { runPretreatDialog<BaseLineRemove_airPLSDialog>(true); }
void MainWindowNew::pop_CalculateDialog() { runPretreatDialog<PretreatDialog_Calculate>(true); }
void MainWindowNew::pop_CenterScaleDialog() { runPretreatDialog<CenterScaleDialog>(true); }
void MainWindowNew::pop_DeTrendingDialog() { runPretreatDialog<DeTrendingDialog>(true); }
void MainWindowNew::pop_Derivative_DiffDialog() { runPretreatDialog<DeriDiffDlg>(true); }
void MainWindowNew::pop_Derivative_GapDialog() { runPretreatDialog<GapDlg>(true); }
void MainWindowNew::pop_Derivative_GapSegDialog() { runPretreatDialog<GapSegDlg>(true); }
void MainWindowNew::pop_Derivative_SGDialog() { runPretreatDialog<DeriSGDlg>(true); }
void MainWindowNew::pop_GaussiaFilterDialog() { runPretreatDialog<GaussiaFilterDlg>(true); }
void MainWindowNew::pop_InterpolateDialog() { runPretreatDialog<InterpolateDialog>(true); }
void MainWindowNew::pop_MSCDialog() { runPretreatDialog<MSCDialog>(true); }
void MainWindowNew::pop_MedianFilterDialog() { runPretreatDialog<MedianFilterDlg>(true); }
void MainWindowNew::pop_MoveAverageDialog() { runPretreatDialog<MoveAverageDlg>(true); }
void MainWindowNew::pop_NoiseDialog() { runPretreatDialog<NoiseDialog>(true); }
void MainWindowNew::pop_Normalize_PeakNormDialog() { runPretreatDialog<NormalizeDlg>(true); }
void MainWindowNew::pop_OSCDialog() { runPretreatDialog<OSCDialog>(true); }
void MainWindowNew::pop_PLSDialog() { runPretreatDialog<SmoothPLSDlg>(true); }
void MainWindowNew::pop_QuantileNormDialog() { runPretreatDialog<QuantileNormDialog>(true); }
void MainWindowNew::pop_ReduceAverageDialog() { runPretreatDialog<ReduceAverageDialog>(true); }
// The Savitzky-Golay smoothing dialog always opens with an empty list.
void MainWindowNew::pop_SGDialog() { runPretreatDialog<SGDlg>(false); }
void MainWindowNew::pop_SNVDialog() { runPretreatDialog<SNVDlg>(true); }
void MainWindowNew::pop_TransposeDialog() { runPretreatDialog<TransposeDlg>(true); }
void MainWindowNew::pop_BaseLineRemove_OffsetDialog() { runPretreatDialog<BaseLineRemove_Offset>(true); }
void MainWindowNew::pop_SamplePartition_KS_Dialog() { runPartitionDialog<SamplePartition_KS_Dialog>(); }
void MainWindowNew::pop_SamplePartition_SPXY_Dialog() { runPartitionDialog<SamplePartition_SPXY_Dialog>(); }
void MainWindowNew::pop_SamplePartition_PCAScores_Dialog()
{
    runPartitionDialog<SamplePartition_PCAScores_Dialog>();
}
void MainWindowNew::pop_SamplePartition_Random_Dialog() { runPartitionDialog<SamplePartition_rand_Dialog>(); }
void MainWindowNew::pop_SamplePartition_Y_Dialog() { runPartitionDialog<SamplePartition_YUniform_Dialog>(); }
void MainWindowNew::pop_SamplePartition_Manual_Dialog() { runPartitionDialog<SamplePartition_Manual_Dialog>(); }

// ---------------------------------------------------------------- model set-up

void MainWindowNew::createModelingLaunchers()
{
    auto model = [this](const QString& text, auto* tag) {
        using Dialog = std::remove_pointer_t<decltype(tag)>;
        auto* action = new QAction(text, this);
        connect(action, &QAction::triggered, this, [this] {
            Dialog dialog(m_treeModel, m_project, nullptr);
            if (m_projectPaneClicked) {
                dialog.setTreeViewCurrentIndex(m_projectPane->treeView()->currentIndex());
                dialog.clickAddDataSet();
            }
            if (dialog.exec() == QDialog::Accepted)
                buildModelFromDialog(dialog);
        });
        m_modelingActions << action;
    };
    model(tr("PCA"), static_cast<ModelDlg_PCA*>(nullptr));
    model(tr("PCA-MD"), static_cast<ModelDlg_PCAMD*>(nullptr));
    model(tr("PCR"), static_cast<ModelDlg_PCR*>(nullptr));
    model(tr("PLS"), static_cast<ModelDlg_PLS*>(nullptr));
    model(tr("PLS-DA"), static_cast<ModelDlg_PLSDA*>(nullptr));
    model(tr("PLS2-DA"), static_cast<ModelDlg_PLS2DA*>(nullptr));
    model(tr("O-PLS"), static_cast<ModelDlg_OPLS*>(nullptr));
    model(tr("O-PLS-DA"), static_cast<ModelDlg_OPLSDA*>(nullptr));
    model(tr("PLS2"), static_cast<ModelDlg_PLS2*>(nullptr));
    model(tr("MLR"), static_cast<ModelDlg_MLR*>(nullptr));
    model(tr("KNN"), static_cast<ModelDlg_KNN*>(nullptr));
    model(tr("SVC"), static_cast<ModelDlg_SVC*>(nullptr));
    model(tr("SVR"), static_cast<ModelDlg_SVR*>(nullptr));
    model(tr("K-means"), static_cast<ModelDlg_KMeans*>(nullptr));
    model(tr("HCA"), static_cast<ModelDlg_HCA*>(nullptr));
}

// ---------------------------------------------------------------- variable selection

// One action per registered method dialog; the methods of one family share a
// sub-menu named after it.
void MainWindowNew::createVarSelLaunchers()
{
    QHash<QString, QMenu*> groups;
    for (const VarSelectDialogRegistry::Entry& e : VarSelectDialogRegistry::instance().entries()) {
        auto* action = new QAction(e.icon.isEmpty() ? QIcon() : QIcon(e.icon), e.text, this);
        const QString key = e.key;
        connect(action, &QAction::triggered, this, [this, key] { runVarSelDialog(key); });
        if (e.group.isEmpty()) {
            m_varSelActions << action;
            continue;
        }
        QMenu*& menu = groups[e.group];
        if (!menu) {
            menu = new QMenu(e.group, this);
            m_varSelActions << menu->menuAction();
        }
        menu->addAction(action);
    }
}

void MainWindowNew::runVarSelDialog(const QString& key)
{
    const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(key);
    if (!entry || !entry->create)
        return;
    std::unique_ptr<VarSelectBaseDialog> dialog(entry->create(m_treeModel, m_project, nullptr));
    if (!dialog)
        return;
    connect(dialog.get(), &VarSelectBaseDialog::reportMsg, this, &MainWindowNew::onReportMsg);
    if (m_projectPaneClicked) {
        dialog->setCurrentTreeIndex(m_projectPane->treeView()->currentIndex());
        dialog->clickAddBtn();
    }
    if (dialog->exec() == QDialog::Accepted)
        m_projectPane->treeView()->collapse_expand_item();
}

QList<QAction*> MainWindowNew::varSelActions() const
{
    return m_varSelActions;
}

QList<QAction*> MainWindowNew::modelingActions() const
{
    return m_modelingActions;
}

void MainWindowNew::buildModelFromDialog(ModelBaseDialog& dialog)
{
    std::unique_ptr<KVB::Interfaces::NodeCommandModel> command(dialog.createCommand());
    KVB::Interfaces::NodeMatrix* training = dialog.getTrainingMatrix();
    if (!command || !training) {
        showCalculationFailed();
        return;
    }
    // The matrices stay with the dialog (its own conversions included) until
    // the run has returned; the model keeps copies of what it needs.
    KVB::Interfaces::NodeMatrix* validation = dialog.getValidationMatrix();
    KVB::Interfaces::NodeMatrix* prediction = dialog.getPredictionMatrix();
    KVB::Interfaces::NodeBatchTreatment batch(command->GetName());
    if (!batch.PushBackChildNode(command.get()))
        return;
    command.release();
    const QMetaObject::Connection c =
        connect(&batch, &KVB::Interfaces::NodeBase::reportMsg, this, &MainWindowNew::onReportMsg);
    KVB::Interfaces::NodeBase* out = nullptr;
    BatchTreatmentDlg runner(&batch, &out, training, false, nullptr, nullptr, validation, prediction,
                             dialog.yNamesForRun(), false, true, true, this);
    runner.exec();
    disconnect(c);
    std::unique_ptr<KVB::Interfaces::NodeBase> made(out);
    // A run that made no model says so: the reasons were in the runner and
    // the status bar only for a moment.
    if (runner.result != 0 || !made) {
        showCalculationFailed();
        return;
    }
    const QString guid = made->GetGUID();
    m_treeModel->beginResetModel();
    m_project->PushBackChildNode(made.release());
    m_treeModel->endResetModel();
    updata_newProject(guid);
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

namespace {

// A copy of the dialog's model as the only model child of the command.
bool putModelCopy(ModelTransferBaseDialog& dialog, KVB::Interfaces::NodeBase* command)
{
    KVB::Interfaces::NodeModelX* model = dialog.chosenModel();
    if (!model)
        return false;
    std::unique_ptr<KVB::Interfaces::NodeBase> copy(KVB::Interfaces::NodeFactrory::CreateNode(model->GetNodeType()));
    if (!copy || !copy->CloneFrom(model))
        return false;
    copy->UpdateNodeGUID2NodePtr();
    if (!command->PushBackChildNode(copy.get()))
        return false;
    copy.release();
    return true;
}

} // namespace

void MainWindowNew::runModelTransfer(ModelTransferBaseDialog& dialog, KVB::Interfaces::NodeBatchTreatment& batch,
                                     bool useMaster)
{
    // The matrices stay with the dialog until the run has returned; the
    // result keeps copies of what it needs.
    KVB::Interfaces::NodeMatrix* master = useMaster ? dialog.getMasterMatrix() : nullptr;
    KVB::Interfaces::NodeMatrix* slave = dialog.getSlaveMatrix();
    if ((useMaster && !master) || !slave)
        return;
    KVB::Interfaces::NodeMatrix* validation = dialog.getValidationMatrix();
    KVB::Interfaces::NodeMatrix* prediction = dialog.getPredictionMatrix();
    const QMetaObject::Connection c =
        connect(&batch, &KVB::Interfaces::NodeBase::reportMsg, this, &MainWindowNew::onReportMsg);
    KVB::Interfaces::NodeBase* out = nullptr;
    int code = -1;
    {
        BatchTreatmentDlg runner(&batch, &out, slave, true, master, nullptr, validation, prediction,
                                 dialog.getModelYNames(), false, true, true, this);
        runner.exec();
        code = runner.result;
    }
    disconnect(c);
    std::unique_ptr<KVB::Interfaces::NodeBase> made(out);
    if (code != 0) {
        showCalculationFailed();
        return;
    }
    if (!made)
        return;
    made->SetName(m_project->AssignNewChildName(made->GetName(), false));
    const QString guid = made->GetGUID();
    m_treeModel->beginResetModel();
    m_project->PushBackChildNode(made.release());
    m_treeModel->endResetModel();
    updata_newProject(guid);
}

void MainWindowNew::test_ModelTransfer_PDS()
{
    ModelTransfer_PDS_Dialog dialog(m_treeModel, m_project, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    KVB::Interfaces::NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    auto* command = new KVB::Interfaces::NodeCommandModelTransfer_PDS(&batch);
    // The command takes the window first, then the number of LVs.
    if (!command->setParm(dialog.windowBox()->value(), dialog.lvsBox()->value(), dialog.toleranceBox()->value(),
                          dialog.backgroundBox()->isChecked())) {
        showCalculationFailed();
        return;
    }
    if (putModelCopy(dialog, command))
        runModelTransfer(dialog, batch, true);
}

void MainWindowNew::test_ModelTransfer_CCA()
{
    ModelTransfer_CCA_Dialog dialog(m_treeModel, m_project, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    KVB::Interfaces::NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    auto* command = new KVB::Interfaces::NodeCommandModelTransfer_CCA(&batch);
    if (putModelCopy(dialog, command))
        runModelTransfer(dialog, batch, true);
}

void MainWindowNew::test_ModelTransfer_SB()
{
    ModelTransfer_SB_Dialog dialog(m_treeModel, m_project, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    KVB::Interfaces::NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    auto* command = new KVB::Interfaces::NodeCommandModelTransfer_SB(&batch);
    if (putModelCopy(dialog, command))
        runModelTransfer(dialog, batch, !dialog.slaveHasRealY());
}

void MainWindowNew::test_ModelUpdate_TR()
{
    ModelUpdate_TR_Dialog dialog(m_treeModel, m_project, nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return;
    KVB::Interfaces::NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    auto* command = new KVB::Interfaces::NodeCommandModelUpdate_TR(&batch);
    if (!command->setParm(dialog.parameterBox(0)->value(), dialog.parameterBox(1)->value(),
                          dialog.parameterBox(2)->value(), dialog.parameterBox(3)->value())) {
        showCalculationFailed();
        return;
    }
    if (putModelCopy(dialog, command))
        runModelTransfer(dialog, batch, true);
}

void MainWindowNew::test_ModelTransfer_Chen()
{
    ModelTransfer_PDS_Dialog dialog(m_treeModel, m_project, nullptr);
    dialog.exec();
}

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
