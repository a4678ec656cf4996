/*
 * Resolves the title in the initialiser list, so NodeCommandVarSelSR is constructed with SR-PCR
 * when no name is given.
 */
#include "nodes/varsel/NodeCommandVarSelSRPCR.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelSRPCR::NodeCommandVarSelSRPCR(const QString& name, NodeBase* parent)
    : NodeCommandVarSelSR(name.isEmpty() ? tr("SR-PCR") : name, parent)
{
}

NodeCommandVarSelSRPCR::NodeCommandVarSelSRPCR(NodeBase* parent)
    : NodeCommandVarSelSRPCR(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
