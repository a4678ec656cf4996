#pragma once

#include <QStringList>

#include "batch/BatchRunWorker.h"
#include "batch/BatchRunnerBase.h"

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
class NodeMatrix;
}
}

// Runs one computation of a batch node on the worker thread: a model
// transfer when the batch's only method is a transfer command, the
// parameter optimisation of a workflow step when its only child is the
// pretreatment or variable-selection step node, else the batch's methods on
// the data (NodeBatchTreatment::Apply2Matrix).
//
// Callers construct it on their stack with startNow set, call exec(), and
// read result: on 0 the result slot holds the new node (or null: nothing to
// add), which the caller names and adds to the project. On any other code the
// slot is null. The dialog owns none of its arguments; they must outlive it.
class BatchTreatmentDlg : public BatchRunnerBase
{
    Q_OBJECT
public:
    BatchTreatmentDlg(KVB::Interfaces::NodeBatchTreatment* batch, KVB::Interfaces::NodeBase** out,
                      KVB::Interfaces::NodeMatrix* data, bool flag, KVB::Interfaces::NodeMatrix* second,
                      KVB::Interfaces::NodeMatrix* third, KVB::Interfaces::NodeMatrix* validation,
                      KVB::Interfaces::NodeMatrix* prediction, QStringList yNames, bool showTracePlot = false,
                      bool showStartButton = true, bool startNow = true, QWidget* parent = nullptr);

protected:
    BatchRunWorker* makeWorker() override;

private:
    KVB::Interfaces::NodeBatchTreatment* m_batch;
    KVB::Interfaces::NodeBase** m_out;
    KVB::Interfaces::NodeMatrix* m_data;
    bool m_flag;
    KVB::Interfaces::NodeMatrix* m_second;
    KVB::Interfaces::NodeMatrix* m_third;
    KVB::Interfaces::NodeMatrix* m_validation;
    KVB::Interfaces::NodeMatrix* m_prediction;
    QStringList m_yNames;
};

class BatchTreatmentWorker : public BatchRunWorker
{
    Q_OBJECT
public:
    BatchTreatmentWorker(KVB::Interfaces::NodeBatchTreatment* batch, KVB::Interfaces::NodeBase** out,
                         KVB::Interfaces::NodeMatrix* data, bool flag, KVB::Interfaces::NodeMatrix* second,
                         KVB::Interfaces::NodeMatrix* third, KVB::Interfaces::NodeMatrix* validation,
                         KVB::Interfaces::NodeMatrix* prediction, const QStringList& yNames, QThread* home);

protected:
    int compute() override;

private:
    KVB::Interfaces::NodeBatchTreatment* m_batch;
    KVB::Interfaces::NodeBase** m_out;
    KVB::Interfaces::NodeMatrix* m_data;
    bool m_flag;
    KVB::Interfaces::NodeMatrix* m_second;
    KVB::Interfaces::NodeMatrix* m_third;
    KVB::Interfaces::NodeMatrix* m_validation;
    KVB::Interfaces::NodeMatrix* m_prediction;
    QStringList m_yNames;
};
