/*
 * Selects CalculateExp for the inherited run when the node is built, and supplies the translated
 * "Exp" where the caller gives no name.
 */
#include "nodes/commands/NodeCommandPretreatCalculateExp.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateExp::NodeCommandPretreatCalculateExp(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Exp") : name, parent, CDataPretreat::CalculateExp)
{
}

NodeCommandPretreatCalculateExp::NodeCommandPretreatCalculateExp(NodeBase* parent)
    : NodeCommandPretreatCalculateExp(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
