/*
 * Selects CDataPretreat::CalculateSqrt in the shared calculation base and sets the label,
 * translated when the caller leaves the name empty.
 */
#include "nodes/commands/NodeCommandPretreatCalculateSqrt.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateSqrt::NodeCommandPretreatCalculateSqrt(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Sqrt") : name, parent, CDataPretreat::CalculateSqrt)
{
}

// Reuses the named constructor, where the null name turns into tr("Sqrt").
NodeCommandPretreatCalculateSqrt::NodeCommandPretreatCalculateSqrt(NodeBase* parent)
    : NodeCommandPretreatCalculateSqrt(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
