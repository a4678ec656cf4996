#include "NodeCommandPretreatCalculateSqrt.h"

#include "NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateSqrt::NodeCommandPretreatCalculateSqrt(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Sqrt") : name, parent, CDataPretreat::CalculateSqrt)
{
}


} // namespace Interfaces
} // namespace KVB
