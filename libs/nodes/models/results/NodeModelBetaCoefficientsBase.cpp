/*
 * Passes construction on to the result plot base; roles stay unset until assigned.
 */
#include "nodes/models/results/NodeModelBetaCoefficientsBase.h"

namespace KVB {
namespace Interfaces {

NodeModelBetaCoefficientsBase::NodeModelBetaCoefficientsBase(const QString& name, NodeBase* parent)
    : NodeModelResultPlot(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
