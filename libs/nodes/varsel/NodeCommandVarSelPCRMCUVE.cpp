/*
 * Turns a name and parent into an MC-UVE-PCR node; an empty name becomes the title, other names
 * are passed on as given.
 */
#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelPCRMCUVE::NodeCommandVarSelPCRMCUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-PCR") : name, parent)
{
}

NodeCommandVarSelPCRMCUVE::NodeCommandVarSelPCRMCUVE(NodeBase* parent)
    : NodeCommandVarSelPCRMCUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
