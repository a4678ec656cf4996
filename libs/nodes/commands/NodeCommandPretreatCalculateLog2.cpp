/*
 * Selects CDataPretreat::CalculateLog2 in the shared calculation base and labels the node, using a
 * translated default for an empty name.
 */
#include "nodes/commands/NodeCommandPretreatCalculateLog2.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateLog2::NodeCommandPretreatCalculateLog2(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Log2") : name, parent, CDataPretreat::CalculateLog2)
{
}

// Goes through the named constructor, whose empty-name case gives tr("Log2").
NodeCommandPretreatCalculateLog2::NodeCommandPretreatCalculateLog2(NodeBase* parent)
    : NodeCommandPretreatCalculateLog2(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
