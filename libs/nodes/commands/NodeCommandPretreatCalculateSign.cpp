/*
 * Selects CDataPretreat::CalculateSign in the shared calculation base; a name from the caller wins
 * over the translated default label unless it is empty.
 */
#include "nodes/commands/NodeCommandPretreatCalculateSign.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateSign::NodeCommandPretreatCalculateSign(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Sign") : name, parent, CDataPretreat::CalculateSign)
{
}

// No name is given here, so the label is tr("Sign").
NodeCommandPretreatCalculateSign::NodeCommandPretreatCalculateSign(NodeBase* parent)
    : NodeCommandPretreatCalculateSign(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
