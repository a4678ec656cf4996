/*
 * Delegates from the parent-only constructor to the named one, which alone calls the UVE base and
 * settles the title.
 */
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelPCRUVE::NodeCommandVarSelPCRUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PCR") : name, parent)
{
}

NodeCommandVarSelPCRUVE::NodeCommandVarSelPCRUVE(NodeBase* parent)
    : NodeCommandVarSelPCRUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
