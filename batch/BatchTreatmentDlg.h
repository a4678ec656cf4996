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
// Callers construct it on their stack with startNow set (the run begins
// once the window is shown, BatchRunnerBase::startOnceShown), call exec(),
// and read result: on 0 the result slot holds the new node (or null: nothing to
// add), which the caller names and adds to the project. On any other code the
// slot is null. The dialog owns none of its arguments; they must outlive it.
//
// The run reads no node of the project tree: the GUI thread goes on while it
// works. Every matrix handed in is a copy the caller takes on the GUI thread
// before constructing the dialog (computationCopy, nodes/matrix), and so is
// the batch (CloneForComputation, or a batch of the caller's own holding
// copies); the run writes only into those and the result slot. The one
// exception is a step search: its batch holds the step node itself, which
// the step's page takes out of the tree for as long as this modal dialog
// runs, and the search writes that node's own result sets (it reads only the
// copies the node took in prepareSearch()).
class BatchTreatmentDlg : public BatchRunnerBase
{
    Q_OBJECT
public:
    BatchTreatmentDlg(KVB::Interfaces::NodeBatchTreatment* batch, KVB::Interfaces::NodeBase** out,
                      KVB::Interfaces::NodeMatrix* data, bool flag, KVB::Interfaces::NodeMatrix* second,
                      KVB::Interfaces::NodeMatrix* third, KVB::Interfaces::NodeMatrix* validation,
                      KVB::Interfaces::NodeMatrix* prediction, QStringList yNames, bool showTracePlot = false,
                      bool showStartButton = true, bool startNow = true, QWidget* parent = nullptr);

public slots:
    // After a successful run that left a validation or prediction set out
    // (NodeBatchTreatment::setsLeftOut), tells the user why.
    void handleResults(int result) override;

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
