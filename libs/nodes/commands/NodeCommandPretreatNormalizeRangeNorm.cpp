/*
 * Builds the range normalisation node: an empty name becomes the translated default, the base
 * receives the NormalizeRange method, and the parent-only constructor delegates with an empty
 * name.
 */
#include "nodes/commands/NodeCommandPretreatNormalizeRangeNorm.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizeRangeNorm::NodeCommandPretreatNormalizeRangeNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Range Normalization") : name, parent, CDataPretreat::NormalizeRange)
{
}

NodeCommandPretreatNormalizeRangeNorm::NodeCommandPretreatNormalizeRangeNorm(NodeBase* parent)
    : NodeCommandPretreatNormalizeRangeNorm(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
