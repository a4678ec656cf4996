#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Margin influence analysis with support vector regression (libsvm codes: SvmType 3 epsilon-SVR, 4 nu-SVR;
// KernelType 0 linear, 1 polynomial, 2 RBF, 3 sigmoid).
class NodeCommandVarSelMIA4SVR : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMIA4SVR(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("MIA-SVR") : name, parent, VarSelTables::svr())
    {
    }
    explicit NodeCommandVarSelMIA4SVR(NodeBase* parent) : NodeCommandVarSelMIA4SVR(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMIA4SVR; }
};

} // namespace Interfaces
} // namespace KVB
