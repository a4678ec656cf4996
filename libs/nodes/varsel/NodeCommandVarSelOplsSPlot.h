#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variables chosen in the S-plot of an OPLS model (OrthogonalPC orthogonal components).
class NodeCommandVarSelOplsSPlot : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelOplsSPlot(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("S-Plot OPLS") : name, parent, VarSelTables::sPlot())
    {
    }
    explicit NodeCommandVarSelOplsSPlot(NodeBase* parent) : NodeCommandVarSelOplsSPlot(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelOplsSPlot; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
