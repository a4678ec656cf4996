#include "nodes/models/NodeCommandModelOPLS.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelOPLS::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t =
        plannedTable("NodeCommandModelOPLS", 2, 1,
                     QVector<ParmField>{F::field<&Parms::orthogonalPC>("OrthogonalPC", 0, most, 1)});
    return t;
}

NodeCommandModelOPLS::NodeCommandModelOPLS(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("OPLS"), parent, table())
{
}

} // namespace Interfaces
} // namespace KVB
