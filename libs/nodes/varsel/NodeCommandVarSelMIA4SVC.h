#pragma once

#include "nodes/varsel/NodeCommandVarSel.h"

namespace KVB {
namespace Interfaces {

// Margin influence analysis with support vector classification (libsvm codes: SvmType 0 C-SVC, 1 nu-SVC;
// KernelType 0 linear, 1 polynomial, 2 RBF, 3 sigmoid).
class NodeCommandVarSelMIA4SVC : public NodeCommandVarSelXY
{
    Q_OBJECT
public:
    explicit NodeCommandVarSelMIA4SVC(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeCommandVarSelXY(name.isEmpty() ? tr("MIA-SVC") : name, parent, VarSelTables::svc())
    {
    }
    explicit NodeCommandVarSelMIA4SVC(NodeBase* parent) : NodeCommandVarSelMIA4SVC(QString(), parent) {}
    int GetNodeType() const override { return NodeType::CommandVarSelMIA4SVC; }
};

} // namespace Interfaces
} // namespace KVB
