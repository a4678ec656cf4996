#include "NodeCommandPretreatNormalizeAreaNorm.h"

#include "NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatNormalizeAreaNorm::NodeCommandPretreatNormalizeAreaNorm(const QString& name, NodeBase* parent)
    : NodeCommandPretreatNormalize(name.isEmpty() ? tr("Area Normalization") : name, parent, CDataPretreat::NormalizeArea)
{
}


} // namespace Interfaces
} // namespace KVB
