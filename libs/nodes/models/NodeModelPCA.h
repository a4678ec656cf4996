#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModel.h"

namespace KVB {
namespace Interfaces {

// A fitted PCA model.
class NodeModelPCA : public NodeModel
{
    Q_OBJECT
public:
    explicit NodeModelPCA(const QString& name = QStringLiteral("PCA Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelPCA; }
};

} // namespace Interfaces
} // namespace KVB
