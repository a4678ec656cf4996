#include "nodes/models/NodeCommandModelOPLSDA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelOPLSDA::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t =
        plannedTable("NodeCommandModelOPLSDA", 2, 1,
                     QVector<ParmField>{F::field<&Parms::orthogonalPC>("OrthogonalPC", 0, most, 1)});
    return t;
}

NodeCommandModelOPLSDA::NodeCommandModelOPLSDA(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("OPLS-DA"), parent, table())
{
}

} // namespace Interfaces
} // namespace KVB
