/*
 * Selects CDataPretreat::CalculateFloor in the shared calculation base and picks the node's label,
 * leaving the work on the values to that base.
 */
#include "nodes/commands/NodeCommandPretreatCalculateFloor.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateFloor::NodeCommandPretreatCalculateFloor(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Floor") : name, parent, CDataPretreat::CalculateFloor)
{
}

// Passing a null name makes the other constructor use tr("Floor").
NodeCommandPretreatCalculateFloor::NodeCommandPretreatCalculateFloor(NodeBase* parent)
    : NodeCommandPretreatCalculateFloor(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
