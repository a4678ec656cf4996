/*
 * Holds the selectivity ratio work in one class, so that the SR-PLS, SR-OPLS, SR-PCR and
 * discriminant kinds need only a title and a node type.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Folder and base of the selectivity ratio methods.
class NodeCommandVarSelSR : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelSR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("Selectivity Ratio Methods") : name, parent)
    {
    }
    explicit NodeCommandVarSelSR(NodeBase* parent) : NodeCommandVarSelSR(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelSR; }

protected:
    // Not overridden by SR-PLS, SR-OPLS or SR-PCR, so a change here reaches them.
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
