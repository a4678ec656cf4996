#include "NodeCommandPretreatCalculateSquare.h"

#include "NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateSquare::NodeCommandPretreatCalculateSquare(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Square") : name, parent, CDataPretreat::CalculateSquare)
{
}


} // namespace Interfaces
} // namespace KVB
