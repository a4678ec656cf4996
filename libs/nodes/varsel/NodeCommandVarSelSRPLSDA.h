#pragma once

#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

// Selectivity ratio of a PLS-DA model.
class NodeCommandVarSelSRPLSDA : public NodeCommandVarSelSR
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelSRPLSDA(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelSRPLSDA(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelSRPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
