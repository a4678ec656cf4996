/*
 * Ties the Fisher ratio of each variable to the shared selection run, where a larger ratio ranks
 * better, and supplies the computation and size check.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Variable selection by the Fisher ratio of the classes.
class NodeCommandVarSelFisherCoeff : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelFisherCoeff(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Fisher Ratio") : name, parent, VarSelTables::none())
    {
    }
    explicit NodeCommandVarSelFisherCoeff(NodeBase* parent) : NodeCommandVarSelFisherCoeff(QString(), parent) {}
    // The default rule() and resultNodeType() go by this code, so a wrong one would change how
    // values are judged.
    int GetNodeType() const override { return NodeType::CommandVarSelFisherCoeff; }

protected:
    // usesCrossValidation() stays false here, so the calculation cannot count on segments in
    // in.cvIndex.
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
