/*
 * PCA variance over components, built on the base that also serves O-PLS.
 */
#include "nodes/models/results/NodePCAExplained.h"

namespace KVB {
namespace Interfaces {

NodePCAExplained::NodePCAExplained(const QString& name, NodeBase* parent)
    : NodeModelXYERCalValBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
