#include "NodeCommandPretreatCalculateCeil.h"

#include "NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatCalculateCeil::NodeCommandPretreatCalculateCeil(const QString& name, NodeBase* parent)
    : NodeCommandPretreatCalculate(name.isEmpty() ? tr("Ceil") : name, parent, CDataPretreat::CalculateCeil)
{
}


} // namespace Interfaces
} // namespace KVB
