/*
 * Passes name and parent to NodeModelBetaCoefficientsBase, which does all the setup.
 */
#include "nodes/models/results/NodePLSBetaCoefficients.h"

namespace KVB {
namespace Interfaces {

NodePLSBetaCoefficients::NodePLSBetaCoefficients(const QString& name, NodeBase* parent)
    : NodeModelBetaCoefficientsBase(name, parent)
{
}

} // namespace Interfaces
} // namespace KVB
