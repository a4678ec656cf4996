/*
 * Constructs the SR-PLS-DA node; both constructors reach NodeCommandVarSelSR with a title already
 * chosen and the parent untouched.
 */
#include "nodes/varsel/NodeCommandVarSelSRPLSDA.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelSRPLSDA::NodeCommandVarSelSRPLSDA(const QString& name, NodeBase* parent)
    : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-PLS-DA") : name, parent)
{
}

NodeCommandVarSelSRPLSDA::NodeCommandVarSelSRPLSDA(NodeBase* parent)
    : NodeCommandVarSelSRPLSDA(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
