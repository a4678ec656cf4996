#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModel.h"

namespace KVB {
namespace Interfaces {

// A fitted PLS model (one y).
class NodeModelPLS : public NodeModel
{
    Q_OBJECT
public:
    explicit NodeModelPLS(const QString& name = QStringLiteral("PLS Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelPLS; }
};

} // namespace Interfaces
} // namespace KVB
