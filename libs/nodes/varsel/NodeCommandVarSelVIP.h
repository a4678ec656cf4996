#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Folder and base of the variable importance in projection (VIP) methods.
class NodeCommandVarSelVIP : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelVIP(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("VIP Methods") : name, parent)
    {
    }
    explicit NodeCommandVarSelVIP(NodeBase* parent) : NodeCommandVarSelVIP(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelVIP; }

protected:
    Result computeValues(const VarSelInput& in, VarSelOutcome& out) override;
    QString checkSizes(arma::uword n, arma::uword p, arma::uword q) const override;
};

} // namespace Interfaces
} // namespace KVB
