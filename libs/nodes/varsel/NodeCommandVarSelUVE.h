#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Folder and base of the uninformative variable elimination (UVE) methods: noise variables appended to the data
// (NoiseCount, 0 for as many as there are variables, scaled by NoiseScale).
class NodeCommandVarSelUVE : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelUVE(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("UVE Methods") : name, parent, VarSelTables::uve())
    {
    }
    explicit NodeCommandVarSelUVE(NodeBase* parent) : NodeCommandVarSelUVE(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelUVE; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
    bool usesCrossValidation() const override { return true; }
    int maxResponses() const override;
};

} // namespace Interfaces
} // namespace KVB
