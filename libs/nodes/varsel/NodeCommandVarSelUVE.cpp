/*
 * Builds the UVE base node and registers its noise parameters, which derived kinds get through
 * this constructor.
 */
#include "nodes/varsel/NodeCommandVarSelUVE.h"

namespace KVB {
namespace Interfaces {

NodeCommandVarSelUVE::NodeCommandVarSelUVE(const QString& name, NodeBase* parent)
    : NodeCommandVarSelXY(name.isEmpty() ? tr("UVE Methods") : name, parent)
{
    defineParm(QStringLiteral("NoiseCount"), 0, 0, 10000000, true);
    // Passes false where NoiseCount passes true, as this value is fractional.
    defineParm(QStringLiteral("NoiseScale"), 1e-10, 0, 1, false);
}

NodeCommandVarSelUVE::NodeCommandVarSelUVE(NodeBase* parent)
    : NodeCommandVarSelUVE(QString(), parent)
{
}

} // namespace Interfaces
} // namespace KVB
