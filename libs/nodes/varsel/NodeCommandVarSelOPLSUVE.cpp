/*
 * Forwards construction to NodeCommandVarSelUVE after replacing an empty name by the UVE-OPLS
 * title; the parent goes through unchanged.
 */
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelOPLSUVE::NodeCommandVarSelOPLSUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-OPLS") : name, parent)
{
}

NodeCommandVarSelOPLSUVE::NodeCommandVarSelOPLSUVE(NodeBase* parent)
    : NodeCommandVarSelOPLSUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
