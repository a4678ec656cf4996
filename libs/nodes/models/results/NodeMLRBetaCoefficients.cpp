/*
 * Forwards name and parent to the coefficient plot base, which supplies the matrix accessors.
 */
#include "nodes/models/results/NodeMLRBetaCoefficients.h"

namespace KVB {
namespace Interfaces {

NodeMLRBetaCoefficients::NodeMLRBetaCoefficients(const QString& name, NodeBase* parent)
    : NodeModelBetaCoefficientsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
