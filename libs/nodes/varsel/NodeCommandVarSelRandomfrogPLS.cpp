/*
 * Builds the random frog node for PLS and registers two run parameters.
 */
#include "nodes/varsel/NodeCommandVarSelRandomfrogPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelRandomfrogPLS::NodeCommandVarSelRandomfrogPLS(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Random Frog PLS") : name, parent)
{
    // Both names get 1 and 10000000 as a shared pair; only the leading 10000 and 2 differ.
    defineParm(QStringLiteral("Iterations"), 10000, 1, 10000000, true);
    defineParm(QStringLiteral("InitialVariables"), 2, 1, 10000000, true);
}

NodeCommandVarSelRandomfrogPLS::NodeCommandVarSelRandomfrogPLS(NodeBase* parent)
    : NodeCommandVarSelRandomfrogPLS(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
