/*
 * Constructs the selectivity ratio node itself; derived kinds pass their own titles through the
 * same name argument.
 */
#include "nodes/varsel/NodeCommandVarSelSR.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelSR::NodeCommandVarSelSR(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Selectivity Ratio Methods") : name, parent)
{
}

NodeCommandVarSelSR::NodeCommandVarSelSR(NodeBase* parent)
    : NodeCommandVarSelSR(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
