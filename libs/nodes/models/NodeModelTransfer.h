#pragma once

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

// A model carried over to another instrument: its children hold the model
// it started from (a NodeModel) and what the transfer adds. The new-sample
// runner applies it through NodeBatchTreatment4NewSample::ModelTransfer.
class NodeModelTransfer : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeModelTransfer(const QString& name = QString(), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::ModelTransfer; }
};

} // namespace Interfaces
} // namespace KVB
