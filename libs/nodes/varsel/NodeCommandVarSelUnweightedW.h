/*
 * Declares a command that ranks variables by loading weights taken straight from X and Y. Its
 * computeValues shares VarSel::loadingWeights with the weighted command and passes false for the
 * flag that tells the two apart.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variable selection by the unweighted loadings of a PLS model.
class NodeCommandVarSelUnweightedW : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelUnweightedW(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Unweighted Loadings") : name, parent, VarSelTables::none())
    {
    }
    explicit NodeCommandVarSelUnweightedW(NodeBase* parent) : NodeCommandVarSelUnweightedW(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelUnweightedW; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    // The whole Y matrix goes into the computation, so several responses are accepted.
    int maxResponses() const override { return 1000; }
};

} // namespace Interfaces
} // namespace KVB
