#include "NodeModelBiplotBase.h"

namespace KVB {
namespace Interfaces {

NodeModelBiplotBase::NodeModelBiplotBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
