/*
 * Passes name and parent to NodeModelBetaCoefficientsBase, which does all the setup.
 */
#include "nodes/models/results/NodePCRBetaCoefficients.h"

namespace KVB {
namespace Interfaces {

NodePCRBetaCoefficients::NodePCRBetaCoefficients(const QString& name, NodeBase* parent)
    : NodeModelBetaCoefficientsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
