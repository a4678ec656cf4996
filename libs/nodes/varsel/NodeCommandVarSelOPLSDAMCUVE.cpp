/*
 * Constructs the MC-UVE-OPLS-DA node by choosing its title and handing name and parent to
 * NodeCommandVarSelMCUVE.
 */
#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelOPLSDAMCUVE::NodeCommandVarSelOPLSDAMCUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-OPLS-DA") : name, parent)
{
}

// The empty name selects the default title.
NodeCommandVarSelOPLSDAMCUVE::NodeCommandVarSelOPLSDAMCUVE(NodeBase* parent)
    : NodeCommandVarSelOPLSDAMCUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
