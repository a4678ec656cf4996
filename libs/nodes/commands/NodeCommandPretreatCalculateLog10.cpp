/*
 * Selects CDataPretreat::CalculateLog10 in the shared calculation base, with a translated label
 * for nodes created without a name.
 */
#include "nodes/commands/NodeCommandPretreatCalculateLog10.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateLog10::NodeCommandPretreatCalculateLog10(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Log10") : name, parent, CDataPretreat::CalculateLog10)
{
}

// The null name is empty, so this route ends with the label tr("Log10").
NodeCommandPretreatCalculateLog10::NodeCommandPretreatCalculateLog10(NodeBase* parent)
    : NodeCommandPretreatCalculateLog10(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
