/*
 * Selects CDataPretreat::CalculateRound in the shared calculation base and gives unnamed nodes a
 * translated label; the constructors do nothing else.
 */
#include "nodes/commands/NodeCommandPretreatCalculateRound.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateRound::NodeCommandPretreatCalculateRound(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Round") : name, parent, CDataPretreat::CalculateRound)
{
}

// A null name counts as empty and so leads to tr("Round").
NodeCommandPretreatCalculateRound::NodeCommandPretreatCalculateRound(NodeBase* parent)
    : NodeCommandPretreatCalculateRound(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
