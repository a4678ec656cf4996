/*
 * Builds the moving-window PLS command with its WindowWidth parameter; both constructors share one
 * path, so the title fallback is written once.
 */
#include "nodes/varsel/NodeCommandVarSelMWPLS.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelMWPLS::NodeCommandVarSelMWPLS(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("Moving Window PLS") : name, parent)
{
    defineParm(QStringLiteral("WindowWidth"), 10, 1, 10000000, true);
}

NodeCommandVarSelMWPLS::NodeCommandVarSelMWPLS(NodeBase* parent)
    : NodeCommandVarSelMWPLS(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
