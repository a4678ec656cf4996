#pragma once

#include <QStringList>

#include <memory>

#include "batch/BatchRunWorker.h"
#include "batch/BatchRunnerBase.h"

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
class NodeBatchTreatment4NewSample;
class NodeMatrix;
}
}

// Applies a stored model, or a model transfer, with its batch of
// pre-processing methods to new samples on the worker thread, through the
// caller's NodeBatchTreatment4NewSample. The window and the calling protocol
// are those of BatchTreatmentDlg; a run ending in -2 is left to the caller,
// Cancel adds no line, and a progress record repeating the step before it is
// not shown.
//
// The run reads copies: when a run starts, the dialog copies the model, the
// batch and the samples on the GUI thread (CloneForComputation: no plots),
// and the worker works on those, so that the project's model and the
// windows that show it stay the GUI thread's alone. The result names the
// model it came from: the dialog gives it the GUID of the model handed in.
class BatchTreatment4NewSampleDlg : public BatchRunnerBase
{
    Q_OBJECT
public:
    BatchTreatment4NewSampleDlg(KVB::Interfaces::NodeBatchTreatment4NewSample* runner,
                                KVB::Interfaces::NodeBase* model, KVB::Interfaces::NodeBatchTreatment* batch,
                                KVB::Interfaces::NodeBase** out, KVB::Interfaces::NodeMatrix* newSamples, bool flag,
                                const QStringList& yNames, bool showTracePlot = false, bool showStartButton = true,
                                bool startNow = true, QWidget* parent = nullptr);
    ~BatchTreatment4NewSampleDlg() override;

public slots:
    void on_pushButtonCancel_clicked() override;
    void handleResults(int result) override;

protected:
    BatchRunWorker* makeWorker() override;
    bool acceptsStep(int currentStep) override;

private:
    KVB::Interfaces::NodeBatchTreatment4NewSample* m_runner;
    KVB::Interfaces::NodeBatchTreatment* m_batch;
    KVB::Interfaces::NodeBase* m_model;
    KVB::Interfaces::NodeBase** m_out;
    KVB::Interfaces::NodeMatrix* m_newSamples;
    bool m_flag;
    QStringList m_yNames;
    int m_lastStep = -1;
    // The copies the current run works on.
    std::unique_ptr<KVB::Interfaces::NodeBase> m_modelCopy;
    std::unique_ptr<KVB::Interfaces::NodeBase> m_batchCopy;
    std::unique_ptr<KVB::Interfaces::NodeMatrix> m_samplesCopy;
};

class Batchtreatmentworker4NewSample : public BatchRunWorker
{
    Q_OBJECT
public:
    Batchtreatmentworker4NewSample(KVB::Interfaces::NodeBatchTreatment4NewSample* runner,
                                   KVB::Interfaces::NodeBatchTreatment* batch, KVB::Interfaces::NodeBase* model,
                                   KVB::Interfaces::NodeBase** out, KVB::Interfaces::NodeMatrix* newSamples,
                                   bool flag, const QStringList& yNames, QThread* home);

protected:
    int compute() override;

private:
    KVB::Interfaces::NodeBatchTreatment4NewSample* m_runner;
    KVB::Interfaces::NodeBatchTreatment* m_batch;
    KVB::Interfaces::NodeBase* m_model;
    KVB::Interfaces::NodeBase** m_out;
    KVB::Interfaces::NodeMatrix* m_newSamples;
    bool m_flag;
    QStringList m_yNames;
};
