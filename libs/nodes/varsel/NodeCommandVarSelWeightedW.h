/*
 * Declares a command that ranks variables by loading weights, computed with the weighting flag of
 * VarSel::loadingWeights set to true. Apart from that flag, its computation matches the unweighted
 * command.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variable selection by the weighted loadings of a PLS model.
class NodeCommandVarSelWeightedW : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelWeightedW(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Weighted Loadings") : name, parent, VarSelTables::none())
    {
    }
    explicit NodeCommandVarSelWeightedW(NodeBase* parent) : NodeCommandVarSelWeightedW(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelWeightedW; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    // Y is passed on with all its columns, so the limit is well above one response.
    int maxResponses() const override { return 1000; }
};

} // namespace Interfaces
} // namespace KVB
