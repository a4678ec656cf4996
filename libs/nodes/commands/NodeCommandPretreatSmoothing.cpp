#include "NodeCommandPretreatSmoothing.h"

#include "NodeMatrix.h"

namespace KVB {
namespace Interfaces {

NodeCommandPretreatSmoothing::NodeCommandPretreatSmoothing(const QString& name, NodeBase* parent)
    : NodeCommandPretreat(name.isEmpty() ? tr("Smoothing") : name, parent)
{
}


} // namespace Interfaces
} // namespace KVB
