#pragma once

#include "nodes/commands/NodeBatchTreatment.h"

namespace KVB {
namespace Interfaces {

class NodeModel;
class NodeModelTransfer;

// The run of a stored model on new samples: the new-sample runner hands it
// the model (or model transfer), the batch of pre-processing methods that
// goes with it and the new samples, and takes back a validation or
// prediction node. Callers make one for a run and delete it afterwards; a
// workflow step may also keep one among its children.
class NodeBatchTreatment4NewSample : public NodeBatchTreatment
{
    Q_OBJECT
public:
    explicit NodeBatchTreatment4NewSample(const QString& name = QStringLiteral("NodeBatchTreatment4NewSample"),
                                          NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::BatchTreatment4NewSample; }

    using NodeBatchTreatment::Apply2Matrix;
    using NodeBatchTreatment::ModelTransfer;

    // Applies batch and model to newSamples and stores the new validation or
    // prediction node, not yet in any tree, in out. 0 on success. Validation
    // and prediction of new samples are not available yet: returns -1 with a
    // message and leaves out null.
    virtual int Apply2Matrix(const NodeModel* model, const NodeBatchTreatment* batch, NodeBase*& out,
                             NodeMatrix* newSamples, bool flag, const QStringList& yNames,
                             const KVB_OrvaneDLL_Control_Data& control);
    // The same for a model transfer. Not available yet: -1 with a message.
    virtual int ModelTransfer(const NodeModelTransfer* model, const NodeBatchTreatment* batch, NodeBase*& out,
                              NodeMatrix* newSamples, bool flag, const QStringList& yNames,
                              const KVB_OrvaneDLL_Control_Data& control);
};

} // namespace Interfaces
} // namespace KVB
