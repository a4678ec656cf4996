#include "app/MethodActionLists.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>

#include "app/ModelApplyLaunchers.h"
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
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModel.h"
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
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/frame/VarSelectBaseDialog.h"

using namespace KVB::Interfaces;

namespace {

template <class Dialog>
Dialog* tag()
{
    return nullptr;
}

QAction* newAction(MethodActionHost& host, const QString& text, std::function<void()> run)
{
    auto* action = new QAction(text, host.launcherWindow());
    QObject::connect(action, &QAction::triggered, host.launcherWindow(), std::move(run));
    return action;
}

} // namespace

MethodActionLists::MethodActionLists(MethodActionHost& host)
{
    addPartition(host);
    addPretreat(host);
    addModeling(host);
    addVarSel(host);
    m_modelApply = std::make_unique<ModelApplyLaunchers>(host);
}

MethodActionLists::~MethodActionLists() = default;

void MethodActionLists::addPartition(MethodActionHost& host)
{
    auto add = [this, &host](const QString& text, auto* dialogTag) {
        using Dialog = std::remove_pointer_t<decltype(dialogTag)>;
        MethodActionHost* h = &host;
        m_partition << newAction(host, text, [h] { runMethodDialog<Dialog>(*h, true); });
    };
    add(tr("Kennard-Stone"), tag<SamplePartition_KS_Dialog>());
    add(tr("SPXY Partition"), tag<SamplePartition_SPXY_Dialog>());
    add(tr("PCA-Score Kennard-Stone"), tag<SamplePartition_PCAScores_Dialog>());
    add(tr("Random Partition"), tag<SamplePartition_rand_Dialog>());
    add(tr("Y Uniform Sample Partition"), tag<SamplePartition_YUniform_Dialog>());
    add(tr("Manual"), tag<SamplePartition_Manual_Dialog>());
}

void MethodActionLists::addPretreat(MethodActionHost& host)
{
    auto add = [this, &host](const QString& text, auto* dialogTag, bool preselect = true) {
        using Dialog = std::remove_pointer_t<decltype(dialogTag)>;
        MethodActionHost* h = &host;
        m_pretreat << newAction(host, text, [h, preselect] { runMethodDialog<Dialog>(*h, preselect); });
    };
    add(tr("Reduce Average"), tag<ReduceAverageDialog>());
    add(tr("Interpolation"), tag<InterpolateDialog>());
    add(tr("Data Transpose"), tag<TransposeDlg>());
    add(tr("Add Noise"), tag<NoiseDialog>());
    add(tr("Sample Normalization"), tag<NormalizeDlg>());
    add(tr("Variable Scaling."), tag<CenterScaleDialog>());
    add(tr("SNV Transformation"), tag<SNVDlg>());
    add(tr("Quantile"), tag<QuantileNormDialog>());
    add(tr("Moving Average for Smoothing."), tag<MoveAverageDlg>());
    add(tr("Gaussian Filter for Smoothing."), tag<GaussiaFilterDlg>());
    add(tr("Median Filter Method for Smoothing."), tag<MedianFilterDlg>());
    // The Savitzky-Golay smoothing dialog always opens with an empty list.
    add(tr("Savitzky Golay Method for Smoothing"), tag<SGDlg>(), false);
    add(tr("Penalized Least Squares"), tag<SmoothPLSDlg>());
    add(tr("Gap Method for Derivative"), tag<GapDlg>());
    add(tr("Gap-Seg Method for Derivative"), tag<GapSegDlg>());
    add(tr("Savitzky-Golay Method for Derivative"), tag<DeriSGDlg>());
    add(tr("Direct Difference Method for Derivative"), tag<DeriDiffDlg>());
    add(tr("airPLS Method for Baseline Correction"), tag<BaseLineRemove_airPLSDialog>());
    add(tr("Linear Offset Method for Baseline Correction"), tag<BaseLineRemove_Offset>());
    add(tr("COW (Correlation Optimized Warping) Method for Alignment"), tag<Aliment_COWDialg>());
    addManualTools(host);
    add(tr("MSC"), tag<MSCDialog>());
    add(tr("OSC"), tag<OSCDialog>());
    add(tr("De-trending."), tag<DeTrendingDialog>());
    add(tr("Calculation (Sample/Variable)"), tag<PretreatDialog_Calculate>());
}

// The hand-correction tools, alone or after the automatic method run in its
// manual-operation mode. The tool's result joins the project as its last
// child; the automatic result stays with its dialog and goes with it.
void MethodActionLists::addManualTools(MethodActionHost& host)
{
    MethodActionHost* h = &host;
    auto alone = [this, h](const QString& text, auto* toolTag) {
        using Tool = std::remove_pointer_t<decltype(toolTag)>;
        m_pretreat << newAction(*h, text, [h] { runManualTool<Tool>(*h, 0); });
    };
    auto chain = [this, h](const QString& text, auto* automaticTag, auto* toolTag) {
        using Automatic = std::remove_pointer_t<decltype(automaticTag)>;
        using Tool = std::remove_pointer_t<decltype(toolTag)>;
        m_pretreat << newAction(*h, text, [h] { runManualChain<Automatic, Tool>(*h); });
    };
    alone(tr("Manual Operation for Alignment"), tag<Aliment_Manual>());
    chain(tr("COW with Manual Operation"), tag<Aliment_COWDialg>(), tag<Aliment_Manual>());
    alone(tr("Manual Operation for Baseline Correction"), tag<BaseLineRemove_Manual>());
    chain(tr("airPLS with Manual Operation for Baseline Correction"), tag<BaseLineRemove_airPLSDialog>(),
          tag<BaseLineRemove_Manual>());
}

void MethodActionLists::takeManualResult(MethodActionHost& host, NodeMatrix* result)
{
    if (!result)
        return;
    ProjectTreeModel* model = host.launcherTreeModel();
    model->beginResetModel();
    host.launcherProject()->PushBackChildNode(result);
    model->endResetModel();
    host.launcherNodeAdded(result->GetGUID());
}

// ---------------------------------------------------------------- model set-up

void MethodActionLists::addModeling(MethodActionHost& host)
{
    MethodActionHost* h = &host;
    auto add = [this, h](const QString& text, auto* dialogTag) {
        using Dialog = std::remove_pointer_t<decltype(dialogTag)>;
        m_modeling << newAction(*h, text, [h] {
            Dialog dialog(h->launcherTreeModel(), h->launcherProject(), nullptr);
            QModelIndex index;
            if (h->launcherPreselection(index)) {
                dialog.setTreeViewCurrentIndex(index);
                dialog.clickAddDataSet();
            }
            if (dialog.exec() == QDialog::Accepted)
                buildModel(*h, dialog);
        });
    };
    add(tr("PCA"), tag<ModelDlg_PCA>());
    add(tr("PCA-MD"), tag<ModelDlg_PCAMD>());
    add(tr("PCR"), tag<ModelDlg_PCR>());
    add(tr("PLS"), tag<ModelDlg_PLS>());
    add(tr("PLS-DA"), tag<ModelDlg_PLSDA>());
    add(tr("PLS2-DA"), tag<ModelDlg_PLS2DA>());
    add(tr("O-PLS"), tag<ModelDlg_OPLS>());
    add(tr("O-PLS-DA"), tag<ModelDlg_OPLSDA>());
    add(tr("PLS2"), tag<ModelDlg_PLS2>());
    add(tr("MLR"), tag<ModelDlg_MLR>());
    add(tr("KNN"), tag<ModelDlg_KNN>());
    add(tr("SVC"), tag<ModelDlg_SVC>());
    add(tr("SVR"), tag<ModelDlg_SVR>());
    add(tr("K-means"), tag<ModelDlg_KMeans>());
    add(tr("HCA"), tag<ModelDlg_HCA>());
}

void MethodActionLists::buildModel(MethodActionHost& host, ModelBaseDialog& dialog)
{
    auto failed = [] {
        QMessageBox::information(nullptr, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
    };
    std::unique_ptr<NodeCommandModel> command(dialog.createCommand());
    NodeMatrix* training = dialog.getTrainingMatrix();
    if (!command || !training) {
        failed();
        return;
    }
    // The matrices stay with the dialog (its own conversions included) until
    // the run has returned; the model keeps copies of what it needs.
    NodeMatrix* validation = dialog.getValidationMatrix();
    NodeMatrix* prediction = dialog.getPredictionMatrix();
    NodeBatchTreatment batch(command->GetName());
    if (!batch.PushBackChildNode(command.get()))
        return;
    command.release();
    MethodActionHost* h = &host;
    const QMetaObject::Connection c =
        QObject::connect(&batch, &NodeBase::reportMsg, host.launcherWindow(),
                         [h](QSharedPointer<KVB::Interfaces::Msg> msg) { h->launcherMessage(msg); });
    NodeBase* out = nullptr;
    BatchTreatmentDlg runner(&batch, &out, training, false, nullptr, nullptr, validation, prediction,
                             dialog.yNamesForRun(), false, true, true, host.launcherWindow());
    const bool cancelled = runner.exec() == QDialog::Rejected;
    QObject::disconnect(c);
    std::unique_ptr<NodeBase> made(out);
    // A cancelled run adds nothing and tells nothing.
    if (cancelled)
        return;
    // A run that made no model says so, and why: the reasons were in the
    // runner and the status bar only for a moment.
    if (runner.result != 0 || !made) {
        BatchRunnerBase::showFailure(QMessageBox::Information, tr("Information"), tr("Calculation Failed"),
                                     runner.failureReason());
        return;
    }
    // Named after its method and the data it was fitted to, apart from the
    // project's other models of the method.
    made->SetName(host.launcherProject()->AssignNewChildName(
        QStringLiteral("%1 (%2)").arg(made->GetName(), training->GetName()), false));
    const QString guid = made->GetGUID();
    ProjectTreeModel* model = host.launcherTreeModel();
    model->beginResetModel();
    host.launcherProject()->PushBackChildNode(made.release());
    model->endResetModel();
    host.launcherNodeAdded(guid);
}

// ---------------------------------------------------------------- variable selection

// One action per registered method dialog; the methods of one family share a
// sub-menu named after it.
void MethodActionLists::addVarSel(MethodActionHost& host)
{
    MethodActionHost* h = &host;
    QHash<QString, QMenu*> groups;
    for (const VarSelectDialogRegistry::Entry& e : VarSelectDialogRegistry::instance().entries()) {
        const QString key = e.key;
        QAction* action = newAction(host, e.text, [h, key] { runVarSelDialog(*h, key); });
        if (!e.icon.isEmpty())
            action->setIcon(QIcon(e.icon));
        if (e.group.isEmpty()) {
            m_varSel << action;
            continue;
        }
        QMenu*& menu = groups[e.group];
        if (!menu) {
            menu = new QMenu(e.group, host.launcherWindow());
            m_varSel << menu->menuAction();
        }
        menu->addAction(action);
    }
}

void MethodActionLists::runVarSelDialog(MethodActionHost& host, const QString& key)
{
    const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(key);
    if (!entry || !entry->create)
        return;
    std::unique_ptr<VarSelectBaseDialog> dialog(
        entry->create(host.launcherTreeModel(), host.launcherProject(), nullptr));
    if (!dialog)
        return;
    MethodActionHost* h = &host;
    QObject::connect(dialog.get(), &VarSelectBaseDialog::reportMsg, host.launcherWindow(),
                     [h](QSharedPointer<KVB::Interfaces::Msg> msg) { h->launcherMessage(msg); });
    QModelIndex index;
    if (host.launcherPreselection(index)) {
        dialog->setCurrentTreeIndex(index);
        dialog->clickAddBtn();
    }
    if (dialog->exec() == QDialog::Accepted)
        host.launcherDialogAccepted();
}
