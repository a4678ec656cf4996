/*
 * Constructs the UVE-PLS node; the name is tested for emptiness only, so any other text reaches
 * the base unchanged.
 */
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelPLSUVE::NodeCommandVarSelPLSUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelUVE(name.isEmpty() ? tr("UVE-PLS") : name, parent)
{
}

NodeCommandVarSelPLSUVE::NodeCommandVarSelPLSUVE(NodeBase* parent)
    : NodeCommandVarSelPLSUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
