/*
 * Constructs the OPLS S-plot node, with both constructors ending up at the defineParm call.
 */
#include "nodes/varsel/NodeCommandVarSelOplsSPlot.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelOplsSPlot::NodeCommandVarSelOplsSPlot(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("S-Plot OPLS") : name, parent)
{
    // Delegation means the parent-only constructor registers it too, exactly once.
    defineParm(QStringLiteral("OrthogonalPC"), 1, 0, 10000000, true);
}

NodeCommandVarSelOplsSPlot::NodeCommandVarSelOplsSPlot(NodeBase* parent)
    : NodeCommandVarSelOplsSPlot(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
