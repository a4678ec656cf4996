/*
 * Fixes the operation to CalculateAbs at construction and leaves the computing to the inherited
 * run; an empty name becomes the translated "Abs".
 */
#include "nodes/commands/NodeCommandPretreatCalculateAbs.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateAbs::NodeCommandPretreatCalculateAbs(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Abs") : name, parent, CDataPretreat::CalculateAbs)
{
}

NodeCommandPretreatCalculateAbs::NodeCommandPretreatCalculateAbs(NodeBase* parent)
    : NodeCommandPretreatCalculateAbs(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
