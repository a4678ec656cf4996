#include "NodeCommandPretreatNormalizeRangeNorm.h"

#include "NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizeRangeNorm::NodeCommandPretreatNormalizeRangeNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Range Normalization") : name, parent, CDataPretreat::NormalizeRange)
{
}


} // namespace Interfaces
} // namespace KVB
