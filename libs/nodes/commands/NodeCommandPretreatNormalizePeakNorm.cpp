/*
 * Fixes the row normalisation to the peak method and looks up the default parameters kept for it.
 * The peak index stays adjustable, and the base's run() checks it against the width of the data.
 */
#include "nodes/commands/NodeCommandPretreatNormalizePeakNorm.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/NodeDefultValue.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizePeakNorm::NodeCommandPretreatNormalizePeakNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Peak Normalization") : name, parent, CDataPretreat::NormalizePeak)
{
}

NodeCommandPretreatNormalizePeakNorm::NodeCommandPretreatNormalizePeakNorm(NodeBase* parent)
    : NodeCommandPretreatNormalizePeakNorm(QString(), parent)
{
}

// Asks the shared NodeDefultValue instance by key and type.
NodeCommandPretreatNormalizePeakNorm* NodeCommandPretreatNormalizePeakNorm::defaultRecord()
{
    return NodeDefultValue::Instance()->getDefault<NodeCommandPretreatNormalizePeakNorm>(defaultKey());
}


} // namespace Interfaces
} // namespace KVB
