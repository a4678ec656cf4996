#pragma once

#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

// Selectivity ratio of an OPLS-DA model.
class NodeCommandVarSelSROPLSDA : public NodeCommandVarSelSR
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelSROPLSDA(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelSROPLSDA(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelSROPLSDA; }
};

} // namespace Interfaces
} // namespace KVB
