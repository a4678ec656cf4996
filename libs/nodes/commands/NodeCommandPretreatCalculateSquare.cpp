/*
 * Selects CDataPretreat::CalculateSquare in the shared calculation base and provides a translated
 * label for an empty name; it carries no parameters.
 */
#include "nodes/commands/NodeCommandPretreatCalculateSquare.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateSquare::NodeCommandPretreatCalculateSquare(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Square") : name, parent, CDataPretreat::CalculateSquare)
{
}

// The null name takes the empty branch, which gives tr("Square").
NodeCommandPretreatCalculateSquare::NodeCommandPretreatCalculateSquare(NodeBase* parent)
    : NodeCommandPretreatCalculateSquare(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
