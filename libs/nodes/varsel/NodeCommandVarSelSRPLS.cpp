/*
 * Supplies SR-PLS as the fallback name; a caller's own name passes through NodeCommandVarSelSR to
 * NodeCommandVarSelXY.
 */
#include "nodes/varsel/NodeCommandVarSelSRPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelSRPLS::NodeCommandVarSelSRPLS(const QString& name, NodeBase* parent)
    : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-PLS") : name, parent)
{
}

NodeCommandVarSelSRPLS::NodeCommandVarSelSRPLS(NodeBase* parent)
    : NodeCommandVarSelSRPLS(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
