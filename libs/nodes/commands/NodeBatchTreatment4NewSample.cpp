#include "nodes/commands/NodeBatchTreatment4NewSample.h"

#include "nodes/core/Msg.h"

namespace KVB {
namespace Interfaces {

NodeBatchTreatment4NewSample::NodeBatchTreatment4NewSample(const QString& name, NodeBase* parent)
    : NodeBatchTreatment(name, nullptr)
{
    if (parent)
        parent->PushBackChildNode(this);
}

int NodeBatchTreatment4NewSample::Apply2Matrix(const NodeModel* model, const NodeBatchTreatment* batch,
                                               NodeBase*& out, NodeMatrix* newSamples, bool flag,
                                               const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    Q_UNUSED(model)
    Q_UNUSED(batch)
    Q_UNUSED(newSamples)
    Q_UNUSED(flag)
    Q_UNUSED(yNames)
    Q_UNUSED(control)
    out = nullptr;
    emit reportMsg(QSharedPointer<Msg>::create(tr("Applying a model to new samples is not available yet."), 0, 0));
    return -1;
}

int NodeBatchTreatment4NewSample::ModelTransfer(const NodeModelTransfer* model, const NodeBatchTreatment* batch,
                                                NodeBase*& out, NodeMatrix* newSamples, bool flag,
                                                const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    Q_UNUSED(model)
    Q_UNUSED(batch)
    Q_UNUSED(newSamples)
    Q_UNUSED(flag)
    Q_UNUSED(yNames)
    Q_UNUSED(control)
    out = nullptr;
    emit reportMsg(QSharedPointer<Msg>::create(tr("Model transfer is not available yet."), 0, 0));
    return -1;
}

} // namespace Interfaces
} // namespace KVB
