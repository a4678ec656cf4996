#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModel.h"

namespace KVB {
namespace Interfaces {

// A fitted principal component regression model (one y).
class NodeModelPCR : public NodeModel
{
    Q_OBJECT
public:
    explicit NodeModelPCR(const QString& name = QStringLiteral("PCR Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelPCR; }
};

} // namespace Interfaces
} // namespace KVB
