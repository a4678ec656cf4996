/*
 * Ties the shared calculation base to CDataPretreat::CalculateExp2 and supplies a translated
 * default label; no computing happens in these constructors.
 */
#include "nodes/commands/NodeCommandPretreatCalculateExp2.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateExp2::NodeCommandPretreatCalculateExp2(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Exp2") : name, parent, CDataPretreat::CalculateExp2)
{
}

// The null QString counts as empty, so the label becomes tr("Exp2").
NodeCommandPretreatCalculateExp2::NodeCommandPretreatCalculateExp2(NodeBase* parent)
    : NodeCommandPretreatCalculateExp2(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
