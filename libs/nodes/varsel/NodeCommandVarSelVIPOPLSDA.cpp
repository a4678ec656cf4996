/*
 * Builds the VIP-OPLS-DA command node; the parent-only constructor passes an empty name on, so the
 * default is chosen in one place.
 */
#include "nodes/varsel/NodeCommandVarSelVIPOPLSDA.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelVIPOPLSDA::NodeCommandVarSelVIPOPLSDA(const QString& name, NodeBase* parent)
    : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-OPLS-DA") : name, parent)
{
}

NodeCommandVarSelVIPOPLSDA::NodeCommandVarSelVIPOPLSDA(NodeBase* parent)
    : NodeCommandVarSelVIPOPLSDA(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
