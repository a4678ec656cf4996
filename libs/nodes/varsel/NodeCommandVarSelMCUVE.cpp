/*
 * Builds the Monte-Carlo UVE command and registers its run count and sample share once the base is
 * constructed.
 */
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelMCUVE::NodeCommandVarSelMCUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("MC-UVE Methods") : name, parent)
{
    defineParm(QStringLiteral("Samplings"), 1000, 1, 10000000, true);
    // Starts at 0.8, so 50 samples give subsets of 40.
    defineParm(QStringLiteral("Ratio"), 0.8, 0.01, 0.99, false);
}

NodeCommandVarSelMCUVE::NodeCommandVarSelMCUVE(NodeBase* parent)
    : NodeCommandVarSelMCUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
