#include "nodes/models/NodeCommandModelKMeans.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelKMeans::table()
{
    using F = ParmsOf<Parms>;
    const int most = ModelParameterLimits::kMaxCount;
    static const ParmTable t = plannedTable(
        "NodeCommandModelKMeans", 0, 0,
        QVector<ParmField>{F::field<&Parms::classes>("Classes", 2, most, 2),
                           F::field<&Parms::maxIterations>("MaxIterations", 1, most, 100),
                           F::field<&Parms::runningTimes>("RunningTimes", 1, most, 1),
                           F::field<&Parms::overClustering>("OverClustering", 1, 5, 1),
                           F::field<&Parms::percentage>("Percentage", 0.0001, 1, 1),
                           F::field<&Parms::allowEmptyClusters>("AllowEmptyClusters", 0, 1, 0),
                           F::field<&Parms::refinedStart>("RefinedStart", 0, 1, 0)}
            + distanceFields<Parms>());
    return t;
}

NodeCommandModelKMeans::NodeCommandModelKMeans(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("K-means"), parent, table())
{
}

NodeCommandModelKMeans* NodeCommandModelKMeans::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelKMeans(parent);
}

} // namespace Interfaces
} // namespace KVB
