/*
 * Builds the CARS-PLS command with its title and a Samplings parameter; the parent-only
 * constructor delegates with an empty name, which selects the default title.
 */
#include "nodes/varsel/NodeCommandVarSelCarsPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelCarsPLS::NodeCommandVarSelCarsPLS(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("CARS-PLS") : name, parent)
{
    defineParm(QStringLiteral("Samplings"), 50, 1, 10000000, true);
}

NodeCommandVarSelCarsPLS::NodeCommandVarSelCarsPLS(NodeBase* parent)
    : NodeCommandVarSelCarsPLS(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
