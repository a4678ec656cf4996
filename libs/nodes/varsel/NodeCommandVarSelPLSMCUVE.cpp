/*
 * Constructs the MC-UVE-PLS node on top of NodeCommandVarSelMCUVE.
 */
#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelPLSMCUVE::NodeCommandVarSelPLSMCUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-PLS") : name, parent)
{
}

// Reuses the constructor above, so both follow the same title rule.
NodeCommandVarSelPLSMCUVE::NodeCommandVarSelPLSMCUVE(NodeBase* parent)
    : NodeCommandVarSelPLSMCUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
