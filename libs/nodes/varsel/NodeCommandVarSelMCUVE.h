#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Folder and base of the Monte-Carlo UVE methods: Samplings random subsets of the samples, each of Ratio of
// them.
class NodeCommandVarSelMCUVE : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMCUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("MC-UVE Methods") : name, parent, VarSelTables::monteCarloUVE())
    {
    }
    explicit NodeCommandVarSelMCUVE(NodeBase* parent) : NodeCommandVarSelMCUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMCUVE; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
