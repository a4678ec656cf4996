#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variables chosen in the S-plot of an OPLS-DA model (OrthogonalPC orthogonal components).
class NodeCommandVarSelOplsDASPlot : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOplsDASPlot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("S-Plot OPLS-DA") : name, parent, VarSelTables::sPlot())
    {
    }
    explicit NodeCommandVarSelOplsDASPlot(NodeBase* parent) : NodeCommandVarSelOplsDASPlot(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelOplsDASPlot; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
