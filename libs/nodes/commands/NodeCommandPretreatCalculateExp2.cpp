#include "NodeCommandPretreatCalculateExp2.h"

#include "NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateExp2::NodeCommandPretreatCalculateExp2(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Exp2") : name, parent, CDataPretreat::CalculateExp2)
{
}


} // namespace Interfaces
} // namespace KVB
