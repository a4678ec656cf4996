#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variables chosen in the S-plot of an OPLS model.
class NodeCommandVarSelOplsSPlot : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOplsSPlot(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelOplsSPlot(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelOplsSPlot; }
};

} // namespace Interfaces
} // namespace KVB
