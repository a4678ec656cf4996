#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variables chosen in the S-plot of an OPLS-DA model.
class NodeCommandVarSelOplsDASPlot : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOplsDASPlot(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandVarSelOplsDASPlot(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandVarSelOplsDASPlot; }
};

} // namespace Interfaces
} // namespace KVB
