/*
 * Builds the VIP-PLS-DA command node; a name given by the caller is kept, and an empty one becomes
 * the translated default.
 */
#include "nodes/varsel/NodeCommandVarSelVIPPLSDA.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelVIPPLSDA::NodeCommandVarSelVIPPLSDA(const QString& name, NodeBase* parent)
    : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-PLS-DA") : name, parent)
{
}

NodeCommandVarSelVIPPLSDA::NodeCommandVarSelVIPPLSDA(NodeBase* parent)
    : NodeCommandVarSelVIPPLSDA(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
