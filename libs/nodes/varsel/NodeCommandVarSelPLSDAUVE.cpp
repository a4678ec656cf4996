/*
 * Creates a UVE-PLS-DA node with whichever arguments are given; a missing name yields the default
 * title, translated through tr.
 */
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelPLSDAUVE::NodeCommandVarSelPLSDAUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PLS-DA") : name, parent)
{
}

NodeCommandVarSelPLSDAUVE::NodeCommandVarSelPLSDAUVE(NodeBase* parent)
    : NodeCommandVarSelPLSDAUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
