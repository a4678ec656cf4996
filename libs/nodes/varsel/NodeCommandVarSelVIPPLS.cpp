/*
 * Builds the VIP-PLS command node; its own default name replaces the VIP base's, which applies to
 * empty names only.
 */
#include "nodes/varsel/NodeCommandVarSelVIPPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelVIPPLS::NodeCommandVarSelVIPPLS(const QString& name, NodeBase* parent)
    : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-PLS") : name, parent)
{
}

NodeCommandVarSelVIPPLS::NodeCommandVarSelVIPPLS(NodeBase* parent)
    : NodeCommandVarSelVIPPLS(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
