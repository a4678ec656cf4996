#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Moving-window PLS: PLS models on windows of WindowWidth adjacent variables.
class NodeCommandVarSelMWPLS : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMWPLS(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelMWPLS(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelMWPLS; }
};

} // namespace Interfaces
} // namespace KVB
