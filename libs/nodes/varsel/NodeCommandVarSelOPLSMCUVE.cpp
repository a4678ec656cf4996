/*
 * Passes the caller's name, or the translated MC-UVE-OPLS title when it is empty, to the MC-UVE
 * base class.
 */
#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelOPLSMCUVE::NodeCommandVarSelOPLSMCUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelMCUVE(name.isEmpty() ? tr("MC-UVE-OPLS") : name, parent)
{
}

NodeCommandVarSelOPLSMCUVE::NodeCommandVarSelOPLSMCUVE(NodeBase* parent)
    : NodeCommandVarSelOPLSMCUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
