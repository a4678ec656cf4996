/*
 * Runs one batch computation off the GUI thread and hands its result code back to the dialog. The
 * dialog keeps the caller's pointers and passes the same ones to a new worker for each run; the
 * worker picks the batch call from the batch's children. The code then returns through
 * handleResults, where the base class settles the outcome before sets left out are told.
 */
#include "batch/BatchTreatmentDlg.h"

#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"

using namespace KVB::Interfaces;

BatchTreatmentDlg::BatchTreatmentDlg(NodeBatchTreatment* batch, NodeBase** out, NodeMatrix* data, bool flag,
                                     NodeMatrix* second, NodeMatrix* third, NodeMatrix* validation,
                                     NodeMatrix* prediction, QStringList yNames, bool showTracePlot,
                                     bool showStartButton, bool startNow, QWidget* parent)
    : BatchRunnerBase(showTracePlot, showStartButton, parent),
      m_batch(batch),
      m_out(out),
      m_data(data),
      m_flag(flag),
      m_second(second),
      m_third(third),
      m_validation(validation),
      m_prediction(prediction),
      m_yNames(std::move(yNames))
{
    setObjectName(QStringLiteral("BatchTreatmentDlg"));
    // Has a run ending in -2 told to the user; the base leaves this off.
    m_warnMismatch = true;
    listenTo(m_batch);
    // The run begins only once the window is shown, so makeWorker is reached on the fully built
    // dialog.
    if (startNow)
        startOnceShown();
}

void BatchTreatmentDlg::handleResults(int code)
{
    // The base goes first because it settles result, which is tested below instead of code: a run
    // that returns 0 after a cancel has result -3 and gives no warning.
    BatchRunnerBase::handleResults(code);
    // The run has returned: what it kept of the sets is the GUI thread's.
    if (result == 0 && m_batch && !m_batch->setsLeftOut().isEmpty())
        showFailure(QMessageBox::Warning, tr("Warning!"),
                    tr("The model was made, but a set handed with it could not be applied to it."),
                    m_batch->setsLeftOut().join(QLatin1Char('\n')));
}

BatchRunWorker* BatchTreatmentDlg::makeWorker()
{
    // thread() is the dialog's own thread, not the one the worker computes on.
    return new BatchTreatmentWorker(m_batch, m_out, m_data, m_flag, m_second, m_third, m_validation, m_prediction,
                                    m_yNames, thread());
}

BatchTreatmentWorker::BatchTreatmentWorker(NodeBatchTreatment* batch, NodeBase** out, NodeMatrix* data, bool flag,
                                           NodeMatrix* second, NodeMatrix* third, NodeMatrix* validation,
                                           NodeMatrix* prediction, const QStringList& yNames, QThread* home)
    : BatchRunWorker(out, home, "BatchTreatmentWorker"),
      m_batch(batch),
      m_out(out),
      m_data(data),
      m_flag(flag),
      m_second(second),
      m_third(third),
      m_validation(validation),
      m_prediction(prediction),
      m_yNames(yNames)
{
}

int BatchTreatmentWorker::compute()
{
    // Only the batch and the data are required here; the other matrices are passed on unchecked,
    // null or not.
    if (!m_batch || !m_data)
        return -1;
    NodeBase* scratch = nullptr;
    // A reference to the caller's slot itself, so what the batch stores in out is at once in the
    // caller's pointer.
    NodeBase*& out = m_out ? *m_out : scratch;
    const QList<NodeBase*> children = m_batch->GetChildren();
    // A type counts only when the child is alone: with none or several, only is Unknown and
    // first() is not called.
    const int only = children.size() == 1 ? children.first()->GetNodeType() : NodeType::Unknown;
    if (NodeBatchTreatment::isModelTransferCommandType(only))
        return m_batch->ModelTransfer(out, m_data, m_flag, m_second, m_third, m_validation, m_prediction, m_yNames,
                                      control);
    // The search is given neither out nor the matrices; only its code comes back.
    if (only == NodeType::StepPretreat || only == NodeType::StepVariableSelection)
        return m_batch->doPSO(control);
    const int code = m_batch->Apply2Matrix(out, m_data, m_flag, m_second, m_third, m_validation, m_prediction,
                                           m_yNames, control);
    if (!m_out)
        delete scratch;
    return code;
}
