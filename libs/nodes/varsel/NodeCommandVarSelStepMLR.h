#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Stepwise multiple linear regression: variables enter below AlphaIn and leave above AlphaOut.
class NodeCommandVarSelStepMLR : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelStepMLR(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelStepMLR(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelStepMLR; }
};

} // namespace Interfaces
} // namespace KVB
