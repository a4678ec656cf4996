/*
 * PCA node for variance per sample; construction adds nothing to what NodeModelXOrY_ERCalValBase
 * does.
 */
#include "nodes/models/results/NodePCACalValERSamples.h"

namespace KVB {
namespace Interfaces {

NodePCACalValERSamples::NodePCACalValERSamples(const QString& name, NodeBase* parent)
    : NodeModelXOrY_ERCalValBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
