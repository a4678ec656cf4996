/*
 * Settles the node title before the MC-UVE base is built, since the base constructor receives it
 * as an argument.
 */
#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelPLSDAMCUVE::NodeCommandVarSelPLSDAMCUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-PLS-DA") : name, parent)
{
}

NodeCommandVarSelPLSDAMCUVE::NodeCommandVarSelPLSDAMCUVE(NodeBase* parent)
    : NodeCommandVarSelPLSDAMCUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
