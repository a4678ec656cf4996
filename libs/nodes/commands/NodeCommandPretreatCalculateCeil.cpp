/*
 * Passes CalculateCeil to the base constructor, which is all the inherited run needs to compute;
 * without a name the node is called "Ceil", translated.
 */
#include "nodes/commands/NodeCommandPretreatCalculateCeil.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateCeil::NodeCommandPretreatCalculateCeil(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Ceil") : name, parent, CDataPretreat::CalculateCeil)
{
}

NodeCommandPretreatCalculateCeil::NodeCommandPretreatCalculateCeil(NodeBase* parent)
    : NodeCommandPretreatCalculateCeil(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
