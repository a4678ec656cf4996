/*
 * Fixes the row normalisation to the maximum method through the base's protected constructor. The
 * default name is filled in here, since that constructor takes the name as it is given.
 */
#include "nodes/commands/NodeCommandPretreatNormalizeMaxNorm.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizeMaxNorm::NodeCommandPretreatNormalizeMaxNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Maximum Normalization") : name, parent, CDataPretreat::NormalizeMaximum)
{
}

NodeCommandPretreatNormalizeMaxNorm::NodeCommandPretreatNormalizeMaxNorm(NodeBase* parent)
    : NodeCommandPretreatNormalizeMaxNorm(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
