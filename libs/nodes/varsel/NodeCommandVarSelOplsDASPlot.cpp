/*
 * Builds the OPLS-DA S-plot node and registers its orthogonal component parameter.
 */
#include "nodes/varsel/NodeCommandVarSelOplsDASPlot.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelOplsDASPlot::NodeCommandVarSelOplsDASPlot(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("S-Plot OPLS-DA") : name, parent)
{
    // Runs in the body, once the base part of the object is constructed.
    defineParm(QStringLiteral("OrthogonalPC"), 1, 0, 10000000, true);
}

NodeCommandVarSelOplsDASPlot::NodeCommandVarSelOplsDASPlot(NodeBase* parent)
    : NodeCommandVarSelOplsDASPlot(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
