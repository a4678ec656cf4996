// The frame of the developer test actions: adopting a result, background
// and batch runs, the pretreatment helper and the slots that are not
// implemented.
#include "app/DeveloperTestWindow.h"

#include <QMessageBox>

#include <memory>
#include <new>

#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreat.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/commands/TrainingCopy.h"
#include "nodes/matrix/ComputationCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "pretreat/TestBaseLine_airPLS.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB;
using namespace KVB::Interfaces;

DeveloperTestWindow::DeveloperTestWindow(QWidget* parent)
    : RibbonWindow(parent)
{
}

DeveloperTestWindow::~DeveloperTestWindow() = default;

void DeveloperTestWindow::showCalculationFailed()
{
    QMessageBox::information(nullptr, tr("Information"), tr("Calculation Failed"), QMessageBox::Ok);
}

void DeveloperTestWindow::slot_projectPanClicked()
{
    m_projectPaneClicked = true;
}

// True means that the pane was clicked, not that a node is chosen: without a current node the
// index comes back invalid, so callers test isValid() as openModelDialog() does. On false, index
// is left untouched.
bool DeveloperTestWindow::launcherPreselection(QModelIndex& index) const
{
    if (!m_projectPaneClicked)
        return false;
    index = projectPane()->treeView()->currentIndex();
    return true;
}

void DeveloperTestWindow::launcherDialogAccepted()
{
    projectPane()->treeView()->collapse_expand_item();
}

void DeveloperTestWindow::relayMessages(NodeBase& node)
{
    // With this as context object, Qt drops the connection when the node or the window dies, and a
    // message emitted on another thread is queued to the window's thread.
    connect(&node, &NodeBase::reportMsg, this, [this](QSharedPointer<Msg> msg) { launcherMessage(msg); });
}

void DeveloperTestWindow::notImplemented()
{
    QMessageBox box(QMessageBox::Information, windowTitle(), QString(), QMessageBox::Ok, this);
    box.setInformativeText(tr("Not yet Implemented."));
    box.exec();
}

// Takes over the node: callers release their unique_ptr into this call, and the project keeps the
// node as a child. A null node is ignored.
void DeveloperTestWindow::adoptResult(NodeBase* node)
{
    if (!node)
        return;
    ProjectTreeModel* model = launcherTreeModel();
    NodeProject* project = launcherProject();
    // The insertion sits between the begin and end of a model reset, since views must drop their
    // indexes when the tree changes. A reset also loses the expansion state, hence
    // launcherDialogAccepted() afterwards.
    model->beginResetModel();
    node->SetName(project->AssignNewChildName(node->GetName(), false));
    project->PushBackChildNode(node);
    model->endResetModel();
    launcherDialogAccepted();
}

// Blocks in the runner's exec() until the run ends, so the caller's batch and matrices, passed
// without ownership, only have to outlive this call.
void DeveloperTestWindow::runBatchInBackground(NodeBatchTreatment& batch, NodeMatrix* data, NodeMatrix* first,
                                               NodeMatrix* validation, NodeMatrix* prediction,
                                               const QStringList& yNames)
{
    NodeBase* out = nullptr;
    int code = -1;
    {
        // The runner hands back the result node through &out; the inner block destroys the runner
        // before out is taken over.
        BatchTreatmentDlg runner(&batch, &out, data, true, first, nullptr, validation, prediction, yNames, false, true,
                                 true, this);
        runner.exec();
        code = runner.result;
    }
    // Owning the node before the code is looked at deletes a result that came with a failed run.
    std::unique_ptr<NodeBase> made(out);
    // Code 0 goes on to adoption, -3 returns silently, and another value such as -1 shows the box
    // first.
    if (code != 0) {
        // A cancel is the user's own doing and is not told.
        if (code != -3)
            showCalculationFailed();
        return;
    }
    if (made)
        adoptResult(made.release());
}

// e is null when the caught object was no std::exception; the text then ends after its first
// sentence. With outOfMemory the exception's own text is left out.
void DeveloperTestWindow::reportException(const std::exception* e, bool outOfMemory, const char* slot)
{
    QString text;
    if (outOfMemory) {
        text = tr("Out of Memory!");
    } else {
        text = tr("Calculate failed!");
        // metaObject() is virtual, so the class name is that of the actual window; the slot name
        // follows it after "::". Passing both values in a single arg() call keeps a %1 or %2
        // inside them from being replaced.
        if (e)
            text += QStringLiteral("\n\nexception in %1():  %2")
                        .arg(QLatin1String(metaObject()->className()) + QLatin1String("::") + QLatin1String(slot),
                             QString::fromLocal8Bit(e->what()));
    }
    QMessageBox::warning(nullptr, tr("Warning!"), text, QMessageBox::Ok);
}

// ---------------------------------------------------------------- pretreatment

bool DeveloperTestWindow::applayPretreat(NodeMatrix* matrixOrg, NodeCommandPretreat* pretreat, QStringList yNames)
{
    if (!matrixOrg || !pretreat)
        return false;
    // The command runs in the background runner as a batch of one, on a copy
    // of its own: the batch treats a copy of the matrix, which it hands back.
    // The matrix may be the project's: the run gets a copy made here, with
    // the record of what made it, which the treated copy extends.
    std::unique_ptr<NodeMatrix> data = trainingCopy(matrixOrg);
    if (!data)
        return false;
    NodeBatchTreatment batch(pretreat->GetName());
    // The batch takes ownership of its children, so it gets a clone and the caller keeps pretreat.
    std::unique_ptr<NodeBase> command(pretreat->Clone());
    // If the batch refuses the clone, command still owns it and deletes it on return; after
    // success release() prevents a second deletion.
    if (!command || !batch.PushBackChildNode(command.get()))
        return false;
    command.release();
    const QMetaObject::Connection c = connect(&batch, &NodeBase::reportMsg, this,
                                              [this](QSharedPointer<Msg> msg) { launcherMessage(msg); });
    NodeBase* out = nullptr;
    int code = -1;
    {
        BatchTreatmentDlg runner(&batch, &out, data.get(), false, nullptr, nullptr, nullptr, nullptr, yNames, false,
                                 true, true, this);
        runner.exec();
        code = runner.result;
    }
    disconnect(c);
    std::unique_ptr<NodeBase> made(out);
    // The cast of a null result is null too, so this covers a failed run, a missing node and one
    // that is no matrix. The caller learns of it by the return value alone; no box is shown here.
    if (code != 0 || !qobject_cast<NodeMatrix*>(made.get()))
        return false;
    // Done without adoptResult(), so the matrix keeps the name the run gave it.
    ProjectTreeModel* model = launcherTreeModel();
    model->beginResetModel();
    launcherProject()->PushBackChildNode(made.release());
    model->endResetModel();
    launcherDialogAccepted();
    return true;
}

bool DeveloperTestWindow::applayPretreat(NodeMatrix* matrixOrg, NodeCommandPretreat* pretreat)
{
    return applayPretreat(matrixOrg, pretreat, QStringList());
}

// ---------------------------------------------------------------- batch

// UVE, PLS and PCR on the spectra test matrix, validated on all its rows.
void DeveloperTestWindow::TestBatchTreatment()
{
    NodeMatrix* spectra = loadCornNIRTestData();
    std::unique_ptr<NodeMatrix> copy = computationCopy(spectra);
    if (!copy)
        return;
    NodeBatchTreatment batch(QStringLiteral("Batch Processing"));
    relayMessages(batch);
    const arma::Col<unsigned int> noSegments;
    const arma::rowvec noWeights;
    // Each command has the batch as parent, which owns it; nothing here deletes them.
    auto* uve = new NodeCommandVarSelPLSUVE(&batch);
    uve->setParm0(0.99, 50, noSegments, noSegments);
    uve->setParm(1, CV_Type(3), CV_Y_Original, 80, 7, 1, noSegments, 100, noWeights, noWeights,
                 CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(-1));
    auto* pls = new NodeCommandModelPLS(&batch);
    pls->setParm(PLS1::PLS_Algorithm(1), CV_Type(3), CV_Y_Original, 80, 7, 1, noSegments, noWeights, noWeights,
                 CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(-1));
    auto* pcr = new NodeCommandModelPCR(&batch);
    pcr->setParm(PCR1::PCR_Algorithm(1), CV_Type(3), CV_Y_Original, 80, 7, 1, noSegments, noWeights, noWeights,
                 CDataPretreat::CenterMethod(0), CDataPretreat::ScaleMethod(-1));

    const int rows = spectra->getMat() ? int(spectra->getMat()->n_rows) : 0;
    // Lists every row index: 4 rows give 0, 1, 2, 3, and a missing matrix gives an empty list.
    QVector<int> all(rows);
    for (int i = 0; i < rows; ++i)
        all[i] = i;
    NodeMatrixRowSet testSet(QStringLiteral("Test Set"), spectra, all, nullptr);
    std::unique_ptr<NodeMatrix> test(testSet.Convert2Matrix());
    if (!test)
        return;
    // Only the first y title is passed on; without titles the list stays empty.
    QStringList yNames;
    if (!copy->getY_Title().isEmpty())
        yNames << copy->getY_Title().first();

    NodeBase* out = nullptr;
    int code = -1;
    {
        BatchTreatmentDlg runner(&batch, &out, copy.get(), true, nullptr, nullptr, test.get(), nullptr, yNames, false,
                                 true, true, this);
        runner.exec();
        code = runner.result;
    }
    std::unique_ptr<NodeBase> made(out);
    // Unlike runBatchInBackground(), a failed run ends without a message here.
    if (code != 0 || !made)
        return;
    ProjectTreeModel* model = launcherTreeModel();
    model->beginResetModel();
    made->SetName(made->GetName() + QStringLiteral(" (Batch)"));
    launcherProject()->PushBackChildNode(made.release());
    model->endResetModel();
    launcherDialogAccepted();
}

void DeveloperTestWindow::pressButton() { notImplemented(); }

void DeveloperTestWindow::on_testBaseLineAirPLS()
{
    TestBaseLine_airPLS dialog(nullptr);
    dialog.exec();
}
