/*
 * Prepares the PLS-DA random frog node: title first, then the base, then the parameters.
 */
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLSDA.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelRandomfrogPLSDA::NodeCommandVarSelRandomfrogPLSDA(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Random Frog PLS-DA") : name, parent)
{
    // Matches the names and numbers registered by the PLS random frog node.
    defineParm(QStringLiteral("Iterations"), 10000, 1, 10000000, true);
    defineParm(QStringLiteral("InitialVariables"), 2, 1, 10000000, true);
}

NodeCommandVarSelRandomfrogPLSDA::NodeCommandVarSelRandomfrogPLSDA(NodeBase* parent)
    : NodeCommandVarSelRandomfrogPLSDA(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
