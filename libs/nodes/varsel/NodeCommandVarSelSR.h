#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Folder of the selectivity ratio methods.
class NodeCommandVarSelSR : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelSR(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelSR(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelSR; }
};

} // namespace Interfaces
} // namespace KVB
