/*
 * Builds the unit vector normalisation node: an empty name becomes the translated default, the
 * base receives the NormalizeUnitVector method, and the parent-only constructor delegates with an
 * empty name.
 */
#include "nodes/commands/NodeCommandPretreatNormalizeUnitVector.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizeUnitVector::NodeCommandPretreatNormalizeUnitVector(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Unit Vector Normalization") : name, parent, CDataPretreat::NormalizeUnitVector)
{
}

NodeCommandPretreatNormalizeUnitVector::NodeCommandPretreatNormalizeUnitVector(NodeBase* parent)
    : NodeCommandPretreatNormalizeUnitVector(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
