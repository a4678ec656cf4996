#include "modeling/ModelLaunch.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <memory>

#include "batch/BatchTreatmentDlg.h"
#include "modeling/ModelBaseDialog.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/commands/TrainingCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModel.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

void ModelLaunch::buildModel(MethodActionHost& host, ModelBaseDialog& dialog)
{
    auto failed = [] {
        QMessageBox::information(nullptr, QCoreApplication::translate("MethodActionLists", "Information"),
                                 QCoreApplication::translate("MethodActionLists", "Calculation Failed"), QMessageBox::Ok);
    };
    std::unique_ptr<NodeCommandModel> command(dialog.createCommand());
    // The run works on copies of the chosen sets, which may be the project's
    // own nodes: the training set (with the methods that made it, which the
    // model keeps), and the validation and prediction sets the dialog offers
    // (none where the method's dialog has no such page; with the methods that
    // made them, so that the run treats them as the training data were only
    // as far as they were not already), applied to the model once fitted.
    std::unique_ptr<NodeMatrix> training = trainingCopy(dialog.getTrainingMatrix());
    std::unique_ptr<NodeMatrix> validation = samplesCopy(dialog.getValidationMatrix());
    std::unique_ptr<NodeMatrix> prediction = samplesCopy(dialog.getPredictionMatrix());
    if (!command || !training) {
        failed();
        return;
    }
    NodeBatchTreatment batch(command->GetName());
    if (!batch.PushBackChildNode(command.get()))
        return;
    command.release();
    MethodActionHost* h = &host;
    const QMetaObject::Connection c =
        QObject::connect(&batch, &NodeBase::reportMsg, host.launcherWindow(),
                         [h](QSharedPointer<KVB::Interfaces::Msg> msg) { h->launcherMessage(msg); });
    NodeBase* out = nullptr;
    BatchTreatmentDlg runner(&batch, &out, training.get(), false, nullptr, nullptr, validation.get(),
                             prediction.get(), dialog.yNamesForRun(), false, true, true, host.launcherWindow());
    const bool cancelled = runner.exec() == QDialog::Rejected;
    QObject::disconnect(c);
    std::unique_ptr<NodeBase> made(out);
    // A cancelled run adds nothing and tells nothing.
    if (cancelled)
        return;
    // A run that made no model says so, and why: the reasons were in the
    // runner and the status bar only for a moment.
    if (runner.result != 0 || !made) {
        BatchRunnerBase::showFailure(QMessageBox::Information, QCoreApplication::translate("MethodActionLists", "Information"),
                                     QCoreApplication::translate("MethodActionLists", "Calculation Failed"),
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
