#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModel.h"

namespace KVB {
namespace Interfaces {

// A fitted PLS2 model (several y).
class NodeModelPLS2 : public NodeModel
{
    Q_OBJECT
public:
    explicit NodeModelPLS2(const QString& name = QStringLiteral("PLS2 Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelPLS2; }
};

} // namespace Interfaces
} // namespace KVB
