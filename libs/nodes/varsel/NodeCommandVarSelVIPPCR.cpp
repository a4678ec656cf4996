/*
 * Builds the VIP-PCR command node, giving it the translated default name when the name passed in
 * is null or empty.
 */
#include "nodes/varsel/NodeCommandVarSelVIPPCR.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelVIPPCR::NodeCommandVarSelVIPPCR(const QString& name, NodeBase* parent)
    : NodeCommandVarSelVIP(name.isEmpty() ? tr("VIP-PCR") : name, parent)
{
}

NodeCommandVarSelVIPPCR::NodeCommandVarSelVIPPCR(NodeBase* parent)
    : NodeCommandVarSelVIPPCR(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
