/*
 * Binds the node to CalculateExp10, which the inherited run then applies; an empty name, also from
 * the parent-only constructor, becomes the translated "Exp10".
 */
#include "nodes/commands/NodeCommandPretreatCalculateExp10.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateExp10::NodeCommandPretreatCalculateExp10(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Exp10") : name, parent, CDataPretreat::CalculateExp10)
{
}

NodeCommandPretreatCalculateExp10::NodeCommandPretreatCalculateExp10(NodeBase* parent)
    : NodeCommandPretreatCalculateExp10(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
