/*
 * Passes construction on to the result plot base; reference and predicted values are assigned
 * afterwards.
 */
#include "nodes/models/results/NodeModelPredictedReferenceBase.h"

namespace KVB {
namespace Interfaces {

NodeModelPredictedReferenceBase::NodeModelPredictedReferenceBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
