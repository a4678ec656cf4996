/*
 * Fixes the row normalisation to the mean method, so the base binds a table that admits no other;
 * the parent-only constructor delegates with an empty name to get the default one.
 */
#include "nodes/commands/NodeCommandPretreatNormalizeMeanNorm.h"

#include "nodes/matrix/NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizeMeanNorm::NodeCommandPretreatNormalizeMeanNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Mean Normalization") : name, parent, CDataPretreat::NormalizeMean)
{
}

NodeCommandPretreatNormalizeMeanNorm::NodeCommandPretreatNormalizeMeanNorm(NodeBase* parent)
    : NodeCommandPretreatNormalizeMeanNorm(QString(), parent)
{
}


} // namespace Interfaces
} // namespace KVB
