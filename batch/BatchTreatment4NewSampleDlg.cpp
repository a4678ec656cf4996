#include "batch/BatchTreatment4NewSampleDlg.h"

#include "nodes/commands/NodeBatchTreatment4NewSample.h"
#include "nodes/commands/TrainingCopy.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/models/NodeModelTransfer.h"
#include "nodes/predict/NodeNewSampleResult.h"

using namespace KVB::Interfaces;

BatchTreatment4NewSampleDlg::BatchTreatment4NewSampleDlg(NodeBatchTreatment4NewSample* runner, NodeBase* model,
                                                         NodeBatchTreatment* batch, NodeBase** out,
                                                         NodeMatrix* newSamples, bool flag, const QStringList& yNames,
                                                         bool showTracePlot, bool showStartButton, bool startNow,
                                                         QWidget* parent)
    : BatchRunnerBase(showTracePlot, showStartButton, parent),
      m_runner(runner),
      m_batch(batch),
      m_model(model),
      m_out(out),
      m_newSamples(newSamples),
      m_flag(flag),
      m_yNames(yNames)
{
    setObjectName(QStringLiteral("BatchTreatment4NewSampleDlg"));
    setWindowTitle(tr("New Samples Prediction"));
    // The run's messages come from the batch as it is applied and from the
    // runner node itself.
    listenTo(m_batch);
    if (static_cast<NodeBase*>(m_runner) != static_cast<NodeBase*>(m_batch))
        listenTo(m_runner);
    if (startNow)
        startOnceShown();
}

// The run's copies go only after its thread has ended.
BatchTreatment4NewSampleDlg::~BatchTreatment4NewSampleDlg()
{
    stopThread();
}

void BatchTreatment4NewSampleDlg::on_pushButtonCancel_clicked()
{
    m_cancelRequested = true;
    emit aboutToClose();
}

bool BatchTreatment4NewSampleDlg::acceptsStep(int currentStep)
{
    if (currentStep == m_lastStep)
        return false;
    m_lastStep = currentStep;
    return true;
}

BatchRunWorker* BatchTreatment4NewSampleDlg::makeWorker()
{
    // Made here, on the GUI thread, before the worker starts; a node that
    // cannot be copied leaves its argument null, which the run refuses.
    m_modelCopy.reset(m_model ? m_model->CloneForComputation() : nullptr);
    m_batchCopy.reset(m_batch ? m_batch->CloneForComputation() : nullptr);
    // The samples keep their record: the run reads what made them.
    m_samplesCopy = samplesCopy(m_newSamples);
    return new Batchtreatmentworker4NewSample(m_runner, qobject_cast<NodeBatchTreatment*>(m_batchCopy.get()),
                                              m_modelCopy.get(), m_out, m_samplesCopy.get(), m_flag, m_yNames,
                                              thread());
}

void BatchTreatment4NewSampleDlg::handleResults(int code)
{
    runHasReported();
    // The result names the model it was made with: the run's copy, whose
    // GUIDs are its own. It names the model handed in (for a transfer, the
    // inner model as the copy's inner model stood for it).
    auto* made = code == 0 && m_out ? qobject_cast<NodeNewSampleResult*>(*m_out) : nullptr;
    if (made && m_modelCopy && m_model) {
        const NodeBase* ran = m_modelCopy.get();
        const NodeBase* original = m_model;
        if (made->getModelGUID() != ran->GetGUID()) {
            auto* ranTransfer = qobject_cast<const NodeModelTransfer*>(ran);
            auto* originalTransfer = qobject_cast<const NodeModelTransfer*>(original);
            ran = ranTransfer ? ranTransfer->innerModel() : nullptr;
            original = originalTransfer ? originalTransfer->innerModel() : nullptr;
        }
        if (ran && original && made->getModelGUID() == ran->GetGUID())
            made->setModel(original->GetGUID(), original->GetName());
    }
    BatchRunnerBase::handleResults(code);
}

Batchtreatmentworker4NewSample::Batchtreatmentworker4NewSample(NodeBatchTreatment4NewSample* runner,
                                                               NodeBatchTreatment* batch, NodeBase* model,
                                                               NodeBase** out, NodeMatrix* newSamples, bool flag,
                                                               const QStringList& yNames, QThread* home)
    : BatchRunWorker(out, home, "Batchtreatmentworker4NewSample"),
      m_runner(runner),
      m_batch(batch),
      m_model(model),
      m_out(out),
      m_newSamples(newSamples),
      m_flag(flag),
      m_yNames(yNames)
{
}

int Batchtreatmentworker4NewSample::compute()
{
    if (!m_runner || !m_batch || !m_model || !m_newSamples)
        return -1;
    NodeBase* scratch = nullptr;
    NodeBase*& out = m_out ? *m_out : scratch;
    int code;
    if (auto* transfer = qobject_cast<NodeModelTransfer*>(m_model))
        code = m_runner->ModelTransfer(transfer, m_batch, out, m_newSamples, m_flag, m_yNames, control);
    else
        code = m_runner->Apply2Matrix(qobject_cast<NodeModelX*>(m_model), m_batch, out, m_newSamples, m_flag,
                                      m_yNames, control);
    if (!m_out)
        delete scratch;
    return code;
}
