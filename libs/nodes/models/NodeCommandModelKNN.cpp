#include "nodes/models/NodeCommandModelKNN.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelKNN::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t =
        plannedTable("NodeCommandModelKNN", 0, 0,
                     QVector<ParmField>{F::field<&Parms::k>("K", 1, most, 3)} + distanceFields<Parms>());
    return t;
}

NodeCommandModelKNN::NodeCommandModelKNN(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("KNN"), parent, table())
{
}

NodeCommandModelKNN* NodeCommandModelKNN::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelKNN(parent);
}

} // namespace Interfaces
} // namespace KVB
