/*
 * Builds the node in one place: the parent-only constructor delegates, and the other passes title
 * and parent to the UVE base.
 */
#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelOPLSDAUVE::NodeCommandVarSelOPLSDAUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-OPLS-DA") : name, parent)
{
}

NodeCommandVarSelOPLSDAUVE::NodeCommandVarSelOPLSDAUVE(NodeBase* parent)
    : NodeCommandVarSelOPLSDAUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
