/*
 * Builds the VIP-OPLS command node on the VIP base; a non-empty name from the caller takes
 * precedence over the default.
 */
#include "nodes/varsel/NodeCommandVarSelVIPOPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelVIPOPLS::NodeCommandVarSelVIPOPLS(const QString& name, NodeBase* parent)
    : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-OPLS") : name, parent)
{
}

NodeCommandVarSelVIPOPLS::NodeCommandVarSelVIPOPLS(NodeBase* parent)
    : NodeCommandVarSelVIPOPLS(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
