/*
 * Builds the actions that apply stored models to new samples or transfer and update them, and runs
 * their dialogs. The constructor fills two entry tables, and build() turns each entry into one
 * action for the home list and one for the tree menu. New-sample dialogs report added nodes by
 * signal while open. A transfer dialog is accepted first, after which runTransfer() copies the
 * model and data, runs the batch and adds the result to the project. The actions hold a pointer to
 * the host, which must outlive them.
 */
#include "app/ModelApplyLaunchers.h"

#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeView>
#include <QWidget>

#include <memory>

#include "app/ActionLook.h"
#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/commands/TrainingCopy.h"
#include "nodes/matrix/ComputationCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NodeCommandModelTransfer.h"
#include "predict/ModelTransfer_CCA_Dialog.h"
#include "predict/ModelTransfer_PDS_Dialog.h"
#include "predict/ModelTransfer_SB_Dialog.h"
#include "predict/ModelUpdate_TR_Dialog.h"
#include "predict/classifiationValidationDlg.h"
#include "predict/classificationPredictionDlg.h"
#include "predict/exploringlyPredictionDlg.h"
#include "predict/regressionValidationDlg.h"
#include "predict/regressionredicationDlg.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

QIcon launcherIcon(const QString& name)
{
    // For example, "Model_PCA.png" becomes ":/res/Model_PCA.png" in the Qt resources.
    return QIcon(QStringLiteral(":/res/") + name);
}

// A model of those types; a transferred model is taken as its inner
// model's kind for validation and prediction.
bool isModelOf(const NodeBase* node, const QSet<int>& types)
{
    if (const auto* transfer = qobject_cast<const NodeModelTransfer*>(node))
        node = transfer->innerModel();
    // A null node, or a transferred model without an inner one, fails the cast, so GetNodeType()
    // is not reached.
    return qobject_cast<const NodeModelX*>(node) && types.contains(node->GetNodeType());
}

// This overload does not look inside a transferred model: the node's own type code must be in the
// list.
bool isModelOf(const NodeBase* node, const QList<int>& types)
{
    return qobject_cast<const NodeModelX*>(node) && types.contains(node->GetNodeType());
}

// Runs one validation or prediction dialog modally. The result of exec() is not used: the host
// hears of new nodes through the dialog's signal, connected before it opens.
template <class Dialog>
void runNewSampleDialog(MethodActionHost& host, bool preselect, QObject* action)
{
    Dialog dialog(host.launcherTreeModel(), host.launcherProject(), host.launcherWindow());
    ActionLook::apply(action, &dialog, true);
    MethodActionHost* h = &host;
    QObject::connect(&dialog, &predictBaseDlg::singal_updataProject, host.launcherWindow(),
                     [h](const QString& guid) { h->launcherNodeAdded(guid); });
    QModelIndex index;
    if (preselect && host.launcherPreselection(index) && index.isValid()) {
        // The tree's node starts chosen: a model as the applied model, data
        // as the new samples.
        dialog.treeView()->setCurrentIndex(index);
        // The button states, read after the index is set, tell which role the node can take. The
        // model role is tried first, and if neither button is enabled the dialog opens with
        // nothing added.
        if (dialog.modelAddButton()->isEnabled())
            dialog.modelAddButton()->click();
        else if (dialog.dataAddButton()->isEnabled())
            dialog.dataAddButton()->click();
    }
    dialog.exec();
}

// A copy of the dialog's model as the only model child of the command.
bool putModelCopy(ModelTransferBaseDialog& dialog, NodeBase* command)
{
    NodeModelX* model = dialog.chosenModel();
    if (!model || !command)
        return false;
    // The copy stays owned here until the command has accepted it, so an early return frees it;
    // release() then prevents a second delete.
    std::unique_ptr<NodeBase> copy(NodeFactrory::CreateNode(model->GetNodeType()));
    if (!copy || !copy->CloneFrom(model))
        return false;
    copy->UpdateNodeGUID2NodePtr();
    if (!command->PushBackChildNode(copy.get()))
        return false;
    copy.release();
    return true;
}

} // namespace

QString ModelApplyLaunchers::newSampleTitle()
{
    return tr("Validation and Prediction");
}

QString ModelApplyLaunchers::transferTitle()
{
    return tr("Model Transfer");
}

ModelApplyLaunchers::ModelApplyLaunchers(MethodActionHost& host)
{
    // Each entry holds a text, an icon name, a launcher and the test that modelMenuActions() uses
    // to enable it. Validation and prediction share their test, so one regression model enables
    // both regression entries.
    m_newSample.entries = {
        {tr("Validation for Regression Model"), QStringLiteral("Model_Validation_Regression.png"),
         [](MethodActionHost& h, bool pre, QObject* a) { runNewSampleDialog<regressionValidationDlg>(h, pre, a); },
         [](const NodeBase* n) { return isModelOf(n, predictBaseDlg::regressionModelTypes()); }},
        {tr("Validation for Classification Model"), QStringLiteral("Model_Validation_Classification.png"),
         [](MethodActionHost& h, bool pre, QObject* a) { runNewSampleDialog<classifiationValidationDlg>(h, pre, a); },
         [](const NodeBase* n) { return isModelOf(n, predictBaseDlg::classificationModelTypes()); }},
        {tr("Prediction unknown sample with Regression Model"), QStringLiteral("Model_Prediction_Regression.png"),
         [](MethodActionHost& h, bool pre, QObject* a) { runNewSampleDialog<regressionredicationDlg>(h, pre, a); },
         [](const NodeBase* n) { return isModelOf(n, predictBaseDlg::regressionModelTypes()); }},
        {tr("Prediction unknown sample with Classification Model"),
         QStringLiteral("Model_Prediction_Classification.png"),
         [](MethodActionHost& h, bool pre, QObject* a) { runNewSampleDialog<classificationPredictionDlg>(h, pre, a); },
         [](const NodeBase* n) { return isModelOf(n, predictBaseDlg::classificationModelTypes()); }},
        {tr("Prediction unknown sample with Exploratory Model"), QStringLiteral("Model_PCA.png"),
         [](MethodActionHost& h, bool pre, QObject* a) { runNewSampleDialog<exploringlyPredictionDlg>(h, pre, a); },
         [](const NodeBase* n) { return isModelOf(n, predictBaseDlg::exploratoryModelTypes()); }},
    };
    m_transfer.entries = {
        {tr("PDS Method for Model Transfer"), QString(),
         [](MethodActionHost& h, bool pre, QObject*) { runPDS(h, pre); },
         [](const NodeBase* n) { return isModelOf(n, ModelTransfer_PDS_Dialog::modelTypes()); }},
        {tr("CCA Method for Model Transfer"), QString(),
         [](MethodActionHost& h, bool pre, QObject*) { runCCA(h, pre); },
         [](const NodeBase* n) { return isModelOf(n, ModelTransfer_CCA_Dialog::modelTypes()); }},
        {tr("SB Method for Model Transfer"), QString(),
         [](MethodActionHost& h, bool pre, QObject*) { runSlopeBias(h, pre); },
         [](const NodeBase* n) { return isModelOf(n, ModelTransfer_SB_Dialog::modelTypes()); }},
        {tr("TR Method for Model Update"), QString(),
         [](MethodActionHost& h, bool pre, QObject*) { runUpdate(h, pre); },
         [](const NodeBase* n) { return isModelOf(n, ModelUpdate_TR_Dialog::modelTypes()); }},
    };
    build(host, m_newSample, newSampleTitle());
    build(host, m_transfer, transferTitle());
}

void ModelApplyLaunchers::build(MethodActionHost& host, Group& group, const QString& title)
{
    QWidget* window = host.launcherWindow();
    MethodActionHost* h = &host;
    group.treeMenu = new QMenu(title, window);
    for (const Entry& e : qAsConst(group.entries)) {
        const auto run = e.run;
        // The two actions of an entry are separate objects, so disabling the tree one leaves the
        // home one usable. Appending in entry order keeps tree.at(i) matched to entries.at(i): the
        // five new-sample entries give five actions in each list.
        for (bool tree : {false, true}) {
            auto* action = new QAction(e.text, window);
            if (!e.icon.isEmpty())
                action->setIcon(launcherIcon(e.icon));
            // Both kinds of action pass true for preselection, so a home action also starts from
            // the tree's node when the host reports one.
            QObject::connect(action, &QAction::triggered, window, [h, run, action] { run(*h, true, action); });
            if (tree) {
                group.tree << action;
                group.treeMenu->addAction(action);
            } else {
                group.home << action;
            }
        }
    }
}

// Although const, this changes the shared tree actions, so their enabled state is that of the last
// model passed in. Call it with the current model before the menus are shown; a null model
// disables every entry.
QList<QAction*> ModelApplyLaunchers::modelMenuActions(const NodeBase* model) const
{
    QList<QAction*> out;
    for (const Group* group : {&m_newSample, &m_transfer}) {
        for (int i = 0; i < group->entries.size(); ++i)
            group->tree.at(i)->setEnabled(group->entries.at(i).takes(model));
        out << group->treeMenu->menuAction();
    }
    return out;
}

void ModelApplyLaunchers::calculationFailed(const QString& reason)
{
    BatchRunnerBase::showFailure(QMessageBox::Information, tr("Information"), tr("Calculation Failed"), reason);
}

void ModelApplyLaunchers::preselectModel(MethodActionHost& host, ModelTransferBaseDialog& dialog)
{
    QModelIndex index;
    if (!host.launcherPreselection(index) || !index.isValid())
        return;
    dialog.treeView(0)->setCurrentIndex(index);
    if (dialog.modelAddButton()->isEnabled())
        dialog.modelAddButton()->click();
}

// Common end of the four transfer and update launchers, called after the dialog was accepted. The
// dialog must still exist, since the model and data are read from it here, and batch must stay
// alive for the whole run.
void ModelApplyLaunchers::runTransfer(MethodActionHost& host, ModelTransferBaseDialog& dialog,
                                      NodeBatchTreatment& batch, NodeBase* command, bool useMaster)
{
    // Callers pass null when setParm() refused the values, so bad parameters end in the failure
    // message.
    if (!command) {
        calculationFailed();
        return;
    }
    if (!putModelCopy(dialog, command)) {
        calculationFailed();
        return;
    }
    // Copies with the record of what made each set: the run treats them as
    // the model's data were, less what they went through already.
    using List = ModelTransferBaseDialog::List;
    std::unique_ptr<NodeMatrix> master =
        samplesCopy(useMaster ? dialog.getMasterMatrix() : nullptr, dialog.listedData(List::Master));
    std::unique_ptr<NodeMatrix> slave = samplesCopy(dialog.getSlaveMatrix(), dialog.listedData(List::Slave));
    // The slave set is required in each case, the master only with useMaster. The validation and
    // prediction sets are optional: a null copy is passed on to the run.
    if ((useMaster && !master) || !slave) {
        calculationFailed();
        return;
    }
    std::unique_ptr<NodeMatrix> validation =
        samplesCopy(dialog.getValidationMatrix(), dialog.listedData(List::Validation));
    std::unique_ptr<NodeMatrix> prediction =
        samplesCopy(dialog.getPredictionMatrix(), dialog.listedData(List::Prediction));
    MethodActionHost* h = &host;
    // Messages are forwarded to the host just while the batch runs; the handle is kept for the
    // disconnect below.
    const QMetaObject::Connection c =
        QObject::connect(&batch, &NodeBase::reportMsg, host.launcherWindow(),
                         [h](QSharedPointer<Msg> msg) { h->launcherMessage(msg); });
    NodeBase* out = nullptr;
    int code = -1;
    bool cancelled = false;
    QString reason;
    {
        // The inner block destroys the runner before its result is taken over. The runner works on
        // raw pointers to the copies, so they are declared outside and outlive it.
        BatchTreatmentDlg runner(&batch, &out, slave.get(), true, master.get(), nullptr, validation.get(),
                                 prediction.get(), dialog.getModelYNames(), false, true, true,
                                 host.launcherWindow());
        cancelled = runner.exec() == QDialog::Rejected;
        code = runner.result;
        reason = runner.failureReason();
    }
    QObject::disconnect(c);
    // Taking ownership before the checks frees any result on the cancelled and failed paths.
    std::unique_ptr<NodeBase> made(out);
    // A cancelled run tells nothing.
    if (cancelled)
        return;
    if (code != 0) {
        calculationFailed(reason);
        return;
    }
    if (!made)
        return;
    NodeProject* project = host.launcherProject();
    ProjectTreeModel* model = host.launcherTreeModel();
    // Read now, since made is empty after release() and the host needs the GUID at the end.
    const QString guid = made->GetGUID();
    // The reset brackets the change so that attached views do not read the tree halfway. The name
    // is assigned before the node joins the project, and the host is told only after the reset has
    // ended.
    model->beginResetModel();
    made->SetName(project->AssignNewChildName(made->GetName(), false));
    project->PushBackChildNode(made.release());
    model->endResetModel();
    host.launcherNodeAdded(guid);
}

// The launchers below follow the same order: preselect before exec(), stop unless accepted, then
// hand the still living dialog to runTransfer().
void ModelApplyLaunchers::runPDS(MethodActionHost& host, bool preselect)
{
    ModelTransfer_PDS_Dialog dialog(host.launcherTreeModel(), host.launcherProject(), nullptr);
    if (preselect)
        preselectModel(host, dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    auto* command = new NodeCommandModelTransfer_PDS(&batch);
    // The window size comes first, then the number of LVs.
    const bool taken = command->setParm(dialog.windowBox()->value(), dialog.lvsBox()->value(),
                                        dialog.toleranceBox()->value(), dialog.backgroundBox()->isChecked());
    runTransfer(host, dialog, batch, taken ? command : nullptr, true);
}

void ModelApplyLaunchers::runCCA(MethodActionHost& host, bool preselect)
{
    ModelTransfer_CCA_Dialog dialog(host.launcherTreeModel(), host.launcherProject(), nullptr);
    if (preselect)
        preselectModel(host, dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    // No parameters are set here, so the command is passed straight on, and a master set is
    // required.
    runTransfer(host, dialog, batch, new NodeCommandModelTransfer_CCA(&batch), true);
}

// With real Y values in the slave set useMaster is false: the master matrix is then not asked for,
// and its absence does not stop the run.
void ModelApplyLaunchers::runSlopeBias(MethodActionHost& host, bool preselect)
{
    ModelTransfer_SB_Dialog dialog(host.launcherTreeModel(), host.launcherProject(), nullptr);
    if (preselect)
        preselectModel(host, dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    // Slaves with real Y values need no master set.
    runTransfer(host, dialog, batch, new NodeCommandModelTransfer_SB(&batch), !dialog.slaveHasRealY());
}

// Here useMaster follows the dialog: a listed master is copied and then required, while an empty
// master list lets the run go on without one.
void ModelApplyLaunchers::runUpdate(MethodActionHost& host, bool preselect)
{
    ModelUpdate_TR_Dialog dialog(host.launcherTreeModel(), host.launcherProject(), nullptr);
    if (preselect)
        preselectModel(host, dialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    NodeBatchTreatment batch(QStringLiteral("Batch Methods Used"));
    auto* command = new NodeCommandModelUpdate_TR(&batch);
    const bool taken = command->setParm(dialog.parameterBox(0)->value(), dialog.parameterBox(1)->value(),
                                        dialog.parameterBox(2)->value(), dialog.parameterBox(3)->value());
    // Transfer samples with their own reference values need no master.
    runTransfer(host, dialog, batch, taken ? command : nullptr,
                dialog.listedData(ModelTransferBaseDialog::Master) != nullptr);
}
